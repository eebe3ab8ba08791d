// When a container's image is pulled. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Gives the shared enumeration template this type's name and values.
struct V1ContainerImagePullPolicy : oa::Enumeration<V1ContainerImagePullPolicy> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ContainerImagePullPolicy";
  // The unspecified value carries the long prefix while the other two do not; the spelling must
  // stay exact.
  static constexpr std::string_view kValues =
      R"(["CONTAINER_IMAGE_PULL_POLICY_UNSPECIFIED", "ALWAYS", "IF_NOT_PRESENT"])";
};

}  // namespace workload_models
