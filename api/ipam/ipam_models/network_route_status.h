// A route's state and gateway addresses in one region, as the platform reports them.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/route_status_state.h"

namespace ipam_models {

struct NetworkRouteStatus {
  oa::List<std::string> GatewayIps{};  // IP addresses of the gateways
  std::string Region{};
  std::optional<RouteStatusState> State{};

  static const oa::Table& Fields() {
    static const oa::Table table("NetworkRouteStatus", {
                                                           {"gatewayIps", &NetworkRouteStatus::GatewayIps},
                                                           {"region", &NetworkRouteStatus::Region},
                                                           {"state", &NetworkRouteStatus::State},
                                                       });
    return table;
  }
  bool operator==(const NetworkRouteStatus&) const = default;
};

}  // namespace ipam_models
