// Parameters of GetAllocationClaims, which lists the allocation claims of a stack, one page at a time.
#pragma once

#include "api/common_client/stack_params.h"

namespace ipam_client::allocations {

using GetAllocationClaimsParams = common_client::StackPageParams<"GetAllocationClaimsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetAllocationClaimsParams NewGetAllocationClaimsParams() { return GetAllocationClaimsParams::New(); }

}  // namespace ipam_client::allocations
