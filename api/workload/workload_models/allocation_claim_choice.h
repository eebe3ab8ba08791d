// The allocation a claim takes from: by name, by selector or as a full template.
#pragma once

#include "api/workload/workload_models/allocation_claim_choice_selector.h"
#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_allocation.h"

namespace workload_models {

using AllocationClaimSpecAllocationClaimSpecAllocation = allocation_family::ClaimAllocation<AllocationTypes>;

}  // namespace workload_models
