// Conversions of `corvellan_compute_network_allocation`: the resource data into the allocation a create or
// an update sends, and the allocation an answer holds back into state.
#pragma once

#include "api/ipam/ipam_models/v1_allocation.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// The whole allocation: name, slug, labels, annotations and its settings; no selector terms give an empty
// list.
ipam_models::V1Allocation convertComputeNetworkAllocation(const sdk::schema::ResourceData& data);
// What an update carries: the name, labels, annotations and the reclaim policy.
ipam_models::V1Allocation convertComputeNetworkAllocationUpdate(const sdk::schema::ResourceData& data);

// The one `status` block: prefix, parent allocation and the conditions in the answer's order.
sdk::cty::Value flattenComputeNetworkAllocationStatus(const ipam_models::V1AllocationStatus& status);

// Writes the state keys in their order, stopping at the first that cannot be written with "error setting
// <key in words>: <reason>". `status` is written only when the answer has one. The allocation must hold its
// metadata and its spec.
sdk::Status flattenComputeNetworkAllocation(sdk::schema::ResourceData& data,
                                            const ipam_models::V1Allocation& allocation);

}  // namespace provider
