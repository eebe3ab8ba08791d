// The workload API's IP family enumeration. The networking API has a distinct one whose first value differs.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1IPFamily : oa::Enumeration<V1IPFamily> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1IPFamily";
  static constexpr std::string_view kValues = R"(["IP_FAMILY_UNSPECIFIED", "IPv4", "IPv6"])";
};

}  // namespace workload_models
