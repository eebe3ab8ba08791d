// Conversions of `corvellan_compute_network_allocation_claim`: the resource data into the claim a create or
// an update sends, and the claim an answer holds back into state.
#pragma once

#include "api/ipam/ipam_models/v1_allocation_claim.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// The whole claim: name, slug, labels, annotations and its settings with the allocation reference.
ipam_models::V1AllocationClaim convertComputeNetworkAllocationClaim(const sdk::schema::ResourceData& data);
// What an update carries: the name, labels, annotations, the reclaim policy and the resource binding.
ipam_models::V1AllocationClaim convertComputeNetworkAllocationClaimUpdate(
    const sdk::schema::ResourceData& data);

// The first block of `resource_binding`, empty texts left out; no block gives none.
std::optional<ipam_models::V1TypedResourceReference> convertComputeNetworkAllocationResourceBinding(
    const sdk::cty::Value& list);
// One block of type and name (null when empty); no binding gives no block.
sdk::cty::Value flattenComputeNetworkAllocationResourceBinding(
    const std::optional<ipam_models::V1TypedResourceReference>& binding);
// The one `status` block: prefix, bound allocation, resource binding and the conditions in order.
sdk::cty::Value flattenComputeNetworkAllocationClaimStatus(
    const ipam_models::V1AllocationClaimStatus& status);

// Writes the state keys in their order, stopping at the first that cannot be written with "error setting
// <key in words>: <reason>". `status` is written only when the answer has one. The claim must hold its
// metadata and its spec.
sdk::Status flattenComputeNetworkAllocationClaim(sdk::schema::ResourceData& data,
                                                 const ipam_models::V1AllocationClaim& claim);

}  // namespace provider
