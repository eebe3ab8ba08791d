// The status of a condition. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Supplies the shared enumeration template with this type's name and list of values.
struct Apimetav1ConditionStatus : oa::Enumeration<Apimetav1ConditionStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "Apimetav1ConditionStatus";
  // The two adjacent literals join into one array; the first must keep its trailing comma.
  static constexpr std::string_view kValues =
      R"(["CONDITION_STATUS_UNSPECIFIED", "CONDITION_STATUS_TRUE", "CONDITION_STATUS_FALSE", )"
      R"("CONDITION_STATUS_UNKNOWN"])";
};

}  // namespace workload_models
