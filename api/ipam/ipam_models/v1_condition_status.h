// Whether a condition of an allocation or a claim holds. Case-sensitive.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct V1ConditionStatus : oa::Enumeration<V1ConditionStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ConditionStatus";
  static constexpr std::string_view kValues =
      R"(["CONDITION_STATUS_UNSPECIFIED", "CONDITION_STATUS_TRUE", "CONDITION_STATUS_FALSE", )"
      R"("CONDITION_STATUS_UNKNOWN"])";
};

}  // namespace ipam_models
