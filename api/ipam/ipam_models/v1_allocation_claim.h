// An allocation claim.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_allocation_claim_spec.h"
#include "api/ipam/ipam_models/v1_allocation_claim_status.h"

namespace ipam_models {

using V1AllocationClaim = allocation_family::AllocationClaim<AllocationTypes>;

}  // namespace ipam_models
