// The steps of `corvellan_compute_network_allocation_claim`. Every create, update and delete starts a
// long-running operation that the step awaits once; the claim is addressed by the stack and slug of the
// resource ID.
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimCreate(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimRead(const sdk::Context& ctx,
                                                                   sdk::schema::ResourceData& data,
                                                                   const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimUpdate(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimDelete(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta);

}  // namespace provider
