// What a workload runs: containers or virtual machines, interfaces, volumes, credentials, runtime.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_container_spec_map_entry.h"
#include "api/workload/workload_models/v1_network_interface.h"
#include "api/workload/workload_models/v1_virtual_machine_spec_map_entry.h"
#include "api/workload/workload_models/v1_volume_claim.h"
#include "api/workload/workload_models/v1_workload_instance_runtime_settings.h"
#include "api/workload/workload_models/v1_wrapped_image_pull_credentials.h"

namespace workload_models {

// The containers, init containers, virtual machines and pull credentials are written whenever present, an
// empty map or list included: a patch that holds one empty removes what the workload had there.
struct V1WorkloadSpec {
  std::optional<V1ContainerSpecMapEntry> Containers{};
  std::optional<V1WrappedImagePullCredentials> ImagePullCredentials{};
  std::optional<V1ContainerSpecMapEntry> InitContainers{};
  oa::List<V1NetworkInterface> NetworkInterfaces{};
  std::optional<V1WorkloadInstanceRuntimeSettings> Runtime{};
  std::optional<V1VirtualMachineSpecMapEntry> VirtualMachines{};
  oa::List<V1VolumeClaim> VolumeClaimTemplates{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "V1WorkloadSpec",
        {
            {"containers", &V1WorkloadSpec::Containers, oa::kWrittenWhenPresent},
            {"imagePullCredentials", &V1WorkloadSpec::ImagePullCredentials, oa::kWrittenWhenPresent},
            {"initContainers", &V1WorkloadSpec::InitContainers, oa::kWrittenWhenPresent},
            {"networkInterfaces", &V1WorkloadSpec::NetworkInterfaces},
            {"runtime", &V1WorkloadSpec::Runtime},
            {"virtualMachines", &V1WorkloadSpec::VirtualMachines, oa::kWrittenWhenPresent},
            {"volumeClaimTemplates", &V1WorkloadSpec::VolumeClaimTemplates},
        });
    return table;
  }
  bool operator==(const V1WorkloadSpec&) const = default;
};

}  // namespace workload_models
