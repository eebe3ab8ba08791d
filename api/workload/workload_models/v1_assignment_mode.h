// How an IP assignment is made. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1AssignmentMode : oa::Enumeration<V1AssignmentMode> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1AssignmentMode";
  static constexpr std::string_view kValues =
      R"(["UNSPECIFIED", "PRIMARY", "ONE_TO_ONE_NAT", "ADDITIONAL", "FORWARD"])";
};

}  // namespace workload_models
