// The runtime environment of a workload's instances.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_workload_instance_container_runtime_settings.h"
#include "api/workload/workload_models/v1_workload_instance_vm_runtime_settings.h"

namespace workload_models {

// Holds the runtime settings in two separate branches, one for containers and one for virtual
// machines. V1WorkloadSpec and Workloadv1Instance both use this record, so a change here affects
// what is asked for and what is reported.
struct V1WorkloadInstanceRuntimeSettings {
  // Each branch is optional by itself, and the type allows both to be present or both to be
  // absent.
  std::optional<V1WorkloadInstanceContainerRuntimeSettings> Containers{};
  std::optional<V1WorkloadInstanceVMRuntimeSettings> VirtualMachines{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1WorkloadInstanceRuntimeSettings",
                                 {
                                     {"containers", &V1WorkloadInstanceRuntimeSettings::Containers},
                                     {"virtualMachines", &V1WorkloadInstanceRuntimeSettings::VirtualMachines},
                                 });
    return table;
  }
  bool operator==(const V1WorkloadInstanceRuntimeSettings&) const = default;
};

}  // namespace workload_models
