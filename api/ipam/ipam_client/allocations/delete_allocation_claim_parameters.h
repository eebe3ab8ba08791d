// Parameters of DeleteAllocationClaim, which starts deleting an allocation claim.
#pragma once

#include "api/ipam/ipam_client/allocations/allocation_params.h"

namespace ipam_client::allocations {

using DeleteAllocationClaimParams = AllocationClaimParams<"DeleteAllocationClaimParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteAllocationClaimParams NewDeleteAllocationClaimParams() {
  return DeleteAllocationClaimParams::New();
}

}  // namespace ipam_client::allocations
