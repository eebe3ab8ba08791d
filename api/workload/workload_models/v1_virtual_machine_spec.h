// One virtual machine of a workload or instance.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_instance_port_map_entry.h"
#include "api/workload/workload_models/v1_instance_volume_mount.h"
#include "api/workload/workload_models/v1_probe.h"
#include "api/workload/workload_models/v1_resource_requirements.h"

namespace workload_models {

// Describes a virtual machine by its image, probes, ports, resources, user data and mounts, with
// Fields() mapping the members to JSON keys. Both probes share the type V1Probe, so a change to
// that record reaches liveness and readiness alike, and the container side of a probe too.
struct V1VirtualMachineSpec {
  std::string Image{};
  std::optional<V1Probe> LivenessProbe{};
  // The optional adds a state to the map: no ports given at all, as opposed to a map with no
  // entries.
  std::optional<V1InstancePortMapEntry> Ports{};
  std::optional<V1Probe> ReadinessProbe{};
  std::optional<V1ResourceRequirements> Resources{};
  // Equality works on the encoded text, so two encodings that differ in characters are unequal
  // even if they decode to the same bytes.
  std::string UserData{};  // standard base64 text, carried as given
  oa::List<V1InstanceVolumeMount> VolumeMounts{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1VirtualMachineSpec",
                                 {
                                     {"image", &V1VirtualMachineSpec::Image},
                                     {"livenessProbe", &V1VirtualMachineSpec::LivenessProbe},
                                     {"ports", &V1VirtualMachineSpec::Ports},
                                     {"readinessProbe", &V1VirtualMachineSpec::ReadinessProbe},
                                     {"resources", &V1VirtualMachineSpec::Resources},
                                     {"userData", &V1VirtualMachineSpec::UserData},
                                     {"volumeMounts", &V1VirtualMachineSpec::VolumeMounts},
                                 });
    return table;
  }
  bool operator==(const V1VirtualMachineSpec&) const = default;
};

}  // namespace workload_models
