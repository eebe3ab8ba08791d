// The peers of a network policy rule: instances and networks by selector terms, and address blocks.
#pragma once

#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/v1_ip_block.h"

namespace ipam_models {

struct V1HostRule {
  oa::List<NetworkMatchExpression> InstanceSelectors{};
  oa::List<V1IPBlock> IPBlock{};  // a list under a singular key
  oa::List<NetworkMatchExpression> NetworkSelectors{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1HostRule", {
                                                   {"instanceSelectors", &V1HostRule::InstanceSelectors},
                                                   {"ipBlock", &V1HostRule::IPBlock},
                                                   {"networkSelectors", &V1HostRule::NetworkSelectors},
                                               });
    return table;
  }
  bool operator==(const V1HostRule&) const = default;
};

}  // namespace ipam_models
