// Parameters of GetAllocations, which lists the allocations of a stack, one page at a time.
#pragma once

#include "api/common_client/stack_params.h"

namespace ipam_client::allocations {

using GetAllocationsParams = common_client::StackPageParams<"GetAllocationsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetAllocationsParams NewGetAllocationsParams() { return GetAllocationsParams::New(); }

}  // namespace ipam_client::allocations
