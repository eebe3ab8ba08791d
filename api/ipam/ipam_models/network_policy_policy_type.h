// A direction of traffic that a network policy governs. Case-sensitive.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct NetworkPolicySpecPolicyType : oa::Enumeration<NetworkPolicySpecPolicyType> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "NetworkPolicySpecPolicyType";
  static constexpr std::string_view kValues = R"(["POLICY_TYPE_NOT_SPECIFIED", "INGRESS", "EGRESS"])";
};

}  // namespace ipam_models
