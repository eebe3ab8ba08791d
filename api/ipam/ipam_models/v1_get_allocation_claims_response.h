// One page of a stack's allocation claims.
#pragma once

#include "api/ipam/ipam_models/page.h"
#include "api/ipam/ipam_models/v1_allocation_claim.h"

namespace ipam_models {

using V1GetAllocationClaimsResponse = Page<"V1GetAllocationClaimsResponse", V1AllocationClaim>;

}  // namespace ipam_models
