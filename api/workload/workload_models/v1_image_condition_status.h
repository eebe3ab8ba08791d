// The status of an image condition. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1ImageConditionStatus : oa::Enumeration<V1ImageConditionStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ImageConditionStatus";
  static constexpr std::string_view kValues = R"(["IMAGE_CONDITION_STATUS_UNKNOWN", "TRUE", "FALSE"])";
};

}  // namespace workload_models
