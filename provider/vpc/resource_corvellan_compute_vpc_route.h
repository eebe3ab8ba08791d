// The `corvellan_compute_vpc_route` resource: one route of a virtual private cloud network, its destination
// prefixes and the gateway selectors that pick its gateways. Its resource ID, which is also its import ID, is
// the network's ID, "/" and the route's ID as the platform returns them; every step but create addresses the
// route by that ID alone. An update replaces the whole route (PUT).
#pragma once

#include <string_view>

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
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

sdk::schema::Diagnostics resourceComputeVPCRouteCreate(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
// A route the platform no longer holds (404) clears the ID without a diagnostic.
sdk::schema::Diagnostics resourceComputeVPCRouteRead(const sdk::Context& ctx, sdk::schema::ResourceData& data,
                                                     const sdk::schema::Meta& meta);
// Sends the whole route with the IDs of the resource ID and the version last read, then reads it back. A
// 404, from the update or from the read back, is an error that keeps the ID.
sdk::schema::Diagnostics resourceComputeVPCRouteUpdate(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
// Every failure is reported, a 404 included.
sdk::schema::Diagnostics resourceComputeVPCRouteDelete(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);

}  // namespace provider
