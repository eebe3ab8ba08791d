// Selects an allocation by class and match expressions.
#pragma once

#include "api/workload/workload_models/allocation_types.h"

namespace workload_models {

using AllocationClaimSpecAllocationClaimSpecAllocationSelector =
    allocation_family::ClaimAllocationSelector<AllocationTypes>;

}  // namespace workload_models
