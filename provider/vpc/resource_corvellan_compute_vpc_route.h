// The `corvellan_compute_vpc_route` resource: one route of a virtual private cloud network, its destination
// prefixes and the gateway selectors that pick its gateways. Its resource ID, which is also its import ID, is
// the network's ID, "/" and the route's ID as the platform returns them; every step but create addresses the
// route by that ID alone. An update replaces the whole route (PUT).
#pragma once

#include <string_view>

#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// The annotation the platform puts on every route: the slug of the route's network.
inline constexpr std::string_view kNetworkSlugAnnotation = "networking.corvellan.com/network-slug";

sdk::schema::Resource resourceComputeVPCRoute();

// The diff-suppression hook of `annotations`: true for the annotation count ("annotations.%") and for the
// platform's network-slug annotation, whatever the values; false for every other key.
bool suppressNetworkSlugAnnotationDiff(std::string_view key, std::string_view old_value,
                                       std::string_view new_value, const sdk::schema::ResourceData& data);

}  // namespace provider
