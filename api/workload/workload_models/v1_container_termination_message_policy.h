// Where a container's termination message comes from. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Gives oa::Enumeration the name and the three values of this policy; the base reaches them
// through the struct passed as its template argument.
struct V1ContainerTerminationMessagePolicy : oa::Enumeration<V1ContainerTerminationMessagePolicy> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ContainerTerminationMessagePolicy";
  // The raw string keeps the inner quotes without escapes.
  static constexpr std::string_view kValues =
      R"(["CONTAINER_TERMINATION_MESSAGE_POLICY_UNSPECIFIED", "FILE", "FALLBACK_TO_LOGS_ON_ERROR"])";
};

}  // namespace workload_models
