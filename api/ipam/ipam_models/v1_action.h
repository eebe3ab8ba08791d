// What a network policy rule does with the traffic it matches. Case-sensitive.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct V1Action : oa::Enumeration<V1Action> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1Action";
  static constexpr std::string_view kValues = R"(["UNDEFINED", "BLOCK", "ALLOW"])";
};

}  // namespace ipam_models
