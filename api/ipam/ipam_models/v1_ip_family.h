// The networking API's IP family enumeration. The workload API has a distinct one whose first value differs.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct V1IPFamily : oa::Enumeration<V1IPFamily> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1IPFamily";
  static constexpr std::string_view kValues = R"(["UNSPECIFIED", "IPv4", "IPv6"])";
};

}  // namespace ipam_models
