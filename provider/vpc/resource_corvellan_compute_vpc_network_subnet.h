// The `corvellan_compute_vpc_network_subnet` resource: one subnet of a virtual private cloud network. Its
// resource ID, which is also its import ID, is the network's ID, "/" and the subnet's ID as the platform
// returns them; every step but create addresses the subnet by that ID alone. An update replaces the whole
// subnet (PUT).
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Resource resourceComputeVPCNetworkSubnet();

sdk::schema::Diagnostics resourceComputeVPCNetworkSubnetCreate(const sdk::Context& ctx,
                                                               sdk::schema::ResourceData& data,
                                                               const sdk::schema::Meta& meta);
// A subnet the platform no longer holds (404) clears the ID without a diagnostic.
sdk::schema::Diagnostics resourceComputeVPCNetworkSubnetRead(const sdk::Context& ctx,
                                                             sdk::schema::ResourceData& data,
                                                             const sdk::schema::Meta& meta);
// Sends the whole subnet with the IDs of the resource ID and the version last read, then reads it back. A
// 404, from the update or from the read back, is an error that keeps the ID.
sdk::schema::Diagnostics resourceComputeVPCNetworkSubnetUpdate(const sdk::Context& ctx,
                                                               sdk::schema::ResourceData& data,
                                                               const sdk::schema::Meta& meta);
// Every failure is reported, a 404 included.
sdk::schema::Diagnostics resourceComputeVPCNetworkSubnetDelete(const sdk::Context& ctx,
                                                               sdk::schema::ResourceData& data,
                                                               const sdk::schema::Meta& meta);

}  // namespace provider
