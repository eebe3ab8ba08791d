// One page of a stack's allocations.
#pragma once

#include "api/ipam/ipam_models/page.h"
#include "api/ipam/ipam_models/v1_allocation.h"

namespace ipam_models {

using V1GetAllocationsResponse = Page<"V1GetAllocationsResponse", V1Allocation>;

}  // namespace ipam_models
