// The phase of a container. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Supplies a name and a value list to oa::Enumeration, which gets this struct as its template
// argument and can thus read both constants statically.
struct V1ContainerStatusContainerPhase : oa::Enumeration<V1ContainerStatusContainerPhase> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ContainerStatusContainerPhase";
  static constexpr std::string_view kValues =
      R"(["CONTAINER_PHASE_UNSPECIFIED", "STARTING", "RUNNING", "FAILED", "STOPPED"])";
};

}  // namespace workload_models
