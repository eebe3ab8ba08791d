// A route of a virtual private cloud network: traffic for its destinations goes to the gateways its selectors
// pick. Destination prefixes are carried as texts, never parsed.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/network_route_status.h"
#include "api/ipam/ipam_models/route_gateway_selector.h"
#include "api/ipam/ipam_models/route_network_selector.h"

namespace ipam_models {

struct NetworkRoute {
  oa::List<RouteNetworkSelector> DestinationNetworks{};
  oa::List<std::string> DestinationPrefixes{};
  oa::List<RouteGatewaySelector> GatewaySelectors{};
  std::string ID{};
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};
  std::string NetworkID{};  // the network that owns the route
  std::string Slug{};
  std::string StackID{};
  oa::List<NetworkRouteStatus> Statuses{};  // one per region

  static const oa::Table& Fields() {
    static const oa::Table table("NetworkRoute",
                                 {
                                     {"destinationNetworks", &NetworkRoute::DestinationNetworks},
                                     {"destinationPrefixes", &NetworkRoute::DestinationPrefixes},
                                     {"gatewaySelectors", &NetworkRoute::GatewaySelectors},
                                     {"id", &NetworkRoute::ID},
                                     {"metadata", &NetworkRoute::Metadata},
                                     {"name", &NetworkRoute::Name},
                                     {"networkId", &NetworkRoute::NetworkID},
                                     {"slug", &NetworkRoute::Slug},
                                     {"stackId", &NetworkRoute::StackID},
                                     {"statuses", &NetworkRoute::Statuses},
                                 });
    return table;
  }
  bool operator==(const NetworkRoute&) const = default;
};

}  // namespace ipam_models
