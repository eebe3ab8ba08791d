// Selects an allocation by class and selector terms.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"

namespace ipam_models {

using AllocationClaimSpecAllocationClaimSpecAllocationSelector =
    allocation_family::ClaimAllocationSelector<AllocationTypes>;

}  // namespace ipam_models
