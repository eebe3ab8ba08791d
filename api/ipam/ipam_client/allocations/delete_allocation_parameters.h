// Parameters of DeleteAllocation, which starts deleting an allocation.
#pragma once

#include "api/ipam/ipam_client/allocations/allocation_params.h"

namespace ipam_client::allocations {

using DeleteAllocationParams = AllocationParams<"DeleteAllocationParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteAllocationParams NewDeleteAllocationParams() { return DeleteAllocationParams::New(); }

}  // namespace ipam_client::allocations
