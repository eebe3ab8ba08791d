// Parameters of GetAllocationClaim, which reads one allocation claim.
#pragma once

#include "api/ipam/ipam_client/allocations/allocation_params.h"

namespace ipam_client::allocations {

using GetAllocationClaimParams = AllocationClaimParams<"GetAllocationClaimParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetAllocationClaimParams NewGetAllocationClaimParams() { return GetAllocationClaimParams::New(); }

}  // namespace ipam_client::allocations
