// The rules of a network policy: the instances and networks it applies to, the directions it governs, its
// priority and its inbound and outbound rules.
#pragma once

#include <cstdint>

#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/network_policy_policy_type.h"
#include "api/ipam/ipam_models/v1_egress.h"
#include "api/ipam/ipam_models/v1_ingress.h"

namespace ipam_models {

struct V1NetworkPolicySpec {
  oa::List<V1Egress> Egress{};
  oa::List<V1Ingress> Ingress{};
  oa::List<NetworkMatchExpression> InstanceSelectors{};
  oa::List<NetworkMatchExpression> NetworkSelectors{};
  oa::List<NetworkPolicySpecPolicyType> PolicyTypes{};
  std::int32_t Priority{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1NetworkPolicySpec",
                                 {
                                     {"egress", &V1NetworkPolicySpec::Egress},
                                     {"ingress", &V1NetworkPolicySpec::Ingress},
                                     {"instanceSelectors", &V1NetworkPolicySpec::InstanceSelectors},
                                     {"networkSelectors", &V1NetworkPolicySpec::NetworkSelectors},
                                     {"policyTypes", &V1NetworkPolicySpec::PolicyTypes},
                                     {"priority", &V1NetworkPolicySpec::Priority},
                                 });
    return table;
  }
  bool operator==(const V1NetworkPolicySpec&) const = default;
};

}  // namespace ipam_models
