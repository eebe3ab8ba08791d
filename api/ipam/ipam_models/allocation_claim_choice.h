// The allocation a claim takes from: by name, by selector or as a template.
#pragma once

#include "api/ipam/ipam_models/allocation_claim_choice_selector.h"
#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_allocation.h"

namespace ipam_models {

using AllocationClaimSpecAllocationClaimSpecAllocation = allocation_family::ClaimAllocation<AllocationTypes>;

}  // namespace ipam_models
