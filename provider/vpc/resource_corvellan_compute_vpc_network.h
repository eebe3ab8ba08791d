// The `corvellan_compute_vpc_network` resource: one virtual private cloud network of the configured stack,
// addressed by the ID the platform assigns, which is also its import ID. Only its name, labels and
// annotations can change in place; the update (a PATCH) carries nothing else, so every other configured key
// replaces the network.
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Resource resourceComputeVPCNetwork();

// Creates the network and reads it back; a 404 from the read back is an error that keeps the new ID.
sdk::schema::Diagnostics resourceComputeVPCNetworkCreate(const sdk::Context& ctx,
                                                         sdk::schema::ResourceData& data,
                                                         const sdk::schema::Meta& meta);
// A network the platform no longer holds (404) clears the ID without a diagnostic.
sdk::schema::Diagnostics resourceComputeVPCNetworkRead(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
// Sends the name and the metadata, then reads the network back. A 404, from the update or from the read back,
// is an error that keeps the ID.
sdk::schema::Diagnostics resourceComputeVPCNetworkUpdate(const sdk::Context& ctx,
                                                         sdk::schema::ResourceData& data,
                                                         const sdk::schema::Meta& meta);
// Every failure is reported, a 404 included.
sdk::schema::Diagnostics resourceComputeVPCNetworkDelete(const sdk::Context& ctx,
                                                         sdk::schema::ResourceData& data,
                                                         const sdk::schema::Meta& meta);

}  // namespace provider
