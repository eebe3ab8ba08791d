// Parameters of GetAllocation, which reads one allocation.
#pragma once

#include "api/ipam/ipam_client/allocations/allocation_params.h"

namespace ipam_client::allocations {

using GetAllocationParams = AllocationParams<"GetAllocationParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetAllocationParams NewGetAllocationParams() { return GetAllocationParams::New(); }

}  // namespace ipam_client::allocations
