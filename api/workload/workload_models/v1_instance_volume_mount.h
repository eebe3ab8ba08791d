// One volume, named by its claim's slug, mounted at a path.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1InstanceVolumeMount {
  std::string MountPath{};
  std::string Slug{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1InstanceVolumeMount",
                                 {
                                     {"mountPath", &V1InstanceVolumeMount::MountPath},
                                     {"slug", &V1InstanceVolumeMount::Slug},
                                 });
    return table;
  }
  bool operator==(const V1InstanceVolumeMount&) const = default;
};

}  // namespace workload_models
