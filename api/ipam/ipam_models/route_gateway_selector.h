// Picks the gateways of a route by selector terms over network interfaces.
#pragma once

#include "api/ipam/ipam_models/network_match_expression.h"

namespace ipam_models {

struct RouteGatewaySelector {
  oa::List<NetworkMatchExpression> InterfaceSelectors{};

  static const oa::Table& Fields() {
    static const oa::Table table("RouteGatewaySelector",
                                 {
                                     {"interfaceSelectors", &RouteGatewaySelector::InterfaceSelectors},
                                 });
    return table;
  }
  bool operator==(const RouteGatewaySelector&) const = default;
};

}  // namespace ipam_models
