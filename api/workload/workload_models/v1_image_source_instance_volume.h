// The volume claim of a workload instance from which an image is made.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Locates a volume claim by three strings of different kinds: the workload by its id, the instance
// by its name and the claim by its slug. They are all std::string, so the compiler does not notice
// when two of them are swapped.
struct V1ImageSourceInstanceVolume {
  std::string InstanceName{};
  std::string VolumeClaimSlug{};
  std::string WorkloadID{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ImageSourceInstanceVolume",
                                 {
                                     {"instanceName", &V1ImageSourceInstanceVolume::InstanceName},
                                     {"volumeClaimSlug", &V1ImageSourceInstanceVolume::VolumeClaimSlug},
                                     {"workloadId", &V1ImageSourceInstanceVolume::WorkloadID},
                                 });
    return table;
  }
  bool operator==(const V1ImageSourceInstanceVolume&) const = default;
};

}  // namespace workload_models
