// Parameters of CreateAllocationClaim, which starts creating an allocation claim in a stack.
#pragma once

#include "api/common_client/stack_params.h"
#include "api/ipam/ipam_models/v1_create_allocation_claim_request.h"

namespace ipam_client::allocations {

using CreateAllocationClaimParams =
    common_client::StackBodyParams<"CreateAllocationClaimParams",
                                   ipam_models::V1CreateAllocationClaimRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateAllocationClaimParams NewCreateAllocationClaimParams() {
  return CreateAllocationClaimParams::New();
}

}  // namespace ipam_client::allocations
