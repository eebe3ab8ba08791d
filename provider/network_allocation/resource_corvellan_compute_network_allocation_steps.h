// The steps of `corvellan_compute_network_allocation`. Every create, update and delete starts a long-running
// operation that the step awaits once; the allocation is addressed by the stack and slug of the resource ID.
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Diagnostics resourceComputeNetworkAllocationCreate(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationRead(const sdk::Context& ctx,
                                                              sdk::schema::ResourceData& data,
                                                              const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationUpdate(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkAllocationDelete(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta);

}  // namespace provider
