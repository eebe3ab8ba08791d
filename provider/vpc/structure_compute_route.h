// Conversion between the state of `corvellan_compute_vpc_route` and the networking API's route record, and
// the route's resource ID: its network's ID, "/" and its own ID.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "api/ipam/ipam_models/network_route.h"
#include "api/ipam/ipam_models/route_gateway_selector.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkRoute;
using ipam_models::RouteGatewaySelector;

std::string formatRouteID(std::string_view network_id, std::string_view route_id);
// The network ID and the route ID; anything but two non-empty parts fails.
sdk::Result<std::pair<std::string, std::string>> parseRouteID(std::string_view id);

// Name, slug, network ID, destination prefixes, gateway selectors and metadata as configured; the
// destination networks and statuses stay unset.
NetworkRoute convertComputeRoute(const sdk::schema::ResourceData& data);
// The `gateway_selectors` list, one record per block in order; none configured gives an empty list.
ipam_models::oa::List<RouteGatewaySelector> convertResourceDataToGatewaySelectors(
    const sdk::cty::Value& blocks);
RouteGatewaySelector convertResourceDataToGatewaySelector(const sdk::cty::Value& block);

// The state of `gateway_selectors`, one block per selector in the answer's order. The selectors must hold no
// null items (see checkComputeRouteAnswer).
sdk::cty::Value flattenGatewaySelectors(const ipam_models::oa::List<RouteGatewaySelector>& selectors);
sdk::cty::Value flattenGatewaySelector(const RouteGatewaySelector& selector);

// Fails when the answer's route holds a null gateway selector or a null interface selector, which the state
// cannot represent. Nothing is written then.
sdk::Status checkComputeRouteAnswer(const NetworkRoute& route);
// Stores the route's keys in a fixed order (labels, annotations and version only when it has metadata); the
// first write that fails ends it with "error setting <key>: <reason>". `network_id` is the read step's (see
// NetworkChildKind).
sdk::Status flattenComputeRoute(sdk::schema::ResourceData& data, const NetworkRoute& route);

}  // namespace provider
