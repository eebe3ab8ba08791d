// One instance of a workload as the API reports it.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_container_spec_map_entry.h"
#include "api/workload/workload_models/v1_container_status.h"
#include "api/workload/workload_models/v1_metadata.h"
#include "api/workload/workload_models/v1_resource_requirements.h"
#include "api/workload/workload_models/v1_virtual_machine_spec_map_entry.h"
#include "api/workload/workload_models/v1_virtual_machine_status.h"
#include "api/workload/workload_models/v1_workload_instance_runtime_settings.h"
#include "api/workload/workload_models/workloadv1_instance_instance_phase.h"
#include "api/workload/workload_models/workloadv1_location.h"
#include "api/workload/workload_models/workloadv1_network_interface_status.h"

namespace workload_models {

// Describes a running or past instance in full: the container and virtual machine specs it was
// made from, their statuses, its addresses, its place, its phase and its points in time. It reuses
// the spec and runtime types of the workload side, so a change to those types alters this record
// too. WorkloadID and StackID point back by text id instead of holding the workload itself.
// Fields() maps the members to JSON keys.
struct Workloadv1Instance {
  // Statuses are a list while the specs in Containers are a map keyed by name, so the two can't be
  // matched by position.
  oa::List<V1ContainerStatus> ContainerStatuses{};
  std::optional<V1ContainerSpecMapEntry> Containers{};
  // The times are plain oa::DateTime members without an optional around them, so whether one was
  // set has to be read from the value itself.
  oa::DateTime CreatedAt{};
  oa::DateTime DeletedAt{};
  // The single addresses here stand beside NetworkInterfaces, which has addresses for each
  // interface; nothing in this type keeps the two in step.
  std::string ExternalIPAddress{};
  std::string ExternalIPV6Address{};
  // Unlike the id and stackId rows of V1Workload, the rows for these keys carry no read-only flag
  // in this table.
  std::string ID{};
  oa::List<V1ContainerStatus> InitContainerStatuses{};
  std::optional<V1ContainerSpecMapEntry> InitContainers{};
  std::string IPAddress{};
  std::string IPV6Address{};
  std::optional<Workloadv1Location> Location{};
  std::string Message{};
  std::optional<V1Metadata> Metadata{};
  std::string Name{};
  oa::List<Workloadv1NetworkInterfaceStatus> NetworkInterfaces{};
  // Can be absent, which is a different state from a present "INSTANCE_PHASE_UNSPECIFIED"; code
  // that looks for an unknown phase must consider both.
  std::optional<Workloadv1InstanceInstancePhase> Phase{};
  std::string Reason{};
  std::optional<V1ResourceRequirements> Resources{};
  std::optional<V1WorkloadInstanceRuntimeSettings> Runtime{};
  oa::DateTime ScheduledAt{};
  std::string StackID{};
  oa::DateTime StartedAt{};
  // As with containers, the status list and the spec map are separate members, and either may be
  // filled without the other.
  oa::List<V1VirtualMachineStatus> VirtualMachineStatuses{};
  std::optional<V1VirtualMachineSpecMapEntry> VirtualMachines{};
  std::string WorkloadID{};

  static const oa::Table& Fields() {
    // The keys are written out because they don't follow from the member names by a simple rule:
    // lowering the first letter of IPAddress would give "iPAddress", while the key is "ipAddress".
    // In the same way ExternalIPV6Address becomes "externalIpv6Address" and StackID becomes
    // "stackId", so a new row needs its exact key.
    static const oa::Table table("Workloadv1Instance",
                                 {
                                     {"containerStatuses", &Workloadv1Instance::ContainerStatuses},
                                     {"containers", &Workloadv1Instance::Containers},
                                     {"createdAt", &Workloadv1Instance::CreatedAt},
                                     {"deletedAt", &Workloadv1Instance::DeletedAt},
                                     {"externalIpAddress", &Workloadv1Instance::ExternalIPAddress},
                                     {"externalIpv6Address", &Workloadv1Instance::ExternalIPV6Address},
                                     {"id", &Workloadv1Instance::ID},
                                     {"initContainerStatuses", &Workloadv1Instance::InitContainerStatuses},
                                     {"initContainers", &Workloadv1Instance::InitContainers},
                                     {"ipAddress", &Workloadv1Instance::IPAddress},
                                     {"ipv6Address", &Workloadv1Instance::IPV6Address},
                                     {"location", &Workloadv1Instance::Location},
                                     {"message", &Workloadv1Instance::Message},
                                     {"metadata", &Workloadv1Instance::Metadata},
                                     {"name", &Workloadv1Instance::Name},
                                     {"networkInterfaces", &Workloadv1Instance::NetworkInterfaces},
                                     {"phase", &Workloadv1Instance::Phase},
                                     {"reason", &Workloadv1Instance::Reason},
                                     {"resources", &Workloadv1Instance::Resources},
                                     {"runtime", &Workloadv1Instance::Runtime},
                                     {"scheduledAt", &Workloadv1Instance::ScheduledAt},
                                     {"stackId", &Workloadv1Instance::StackID},
                                     {"startedAt", &Workloadv1Instance::StartedAt},
                                     {"virtualMachineStatuses", &Workloadv1Instance::VirtualMachineStatuses},
                                     {"virtualMachines", &Workloadv1Instance::VirtualMachines},
                                     {"workloadId", &Workloadv1Instance::WorkloadID},
                                 });
    return table;
  }
  bool operator==(const Workloadv1Instance&) const = default;
};

}  // namespace workload_models
