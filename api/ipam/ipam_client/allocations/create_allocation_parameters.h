// Parameters of CreateAllocation, which starts creating an allocation in a stack.
#pragma once

#include "api/common_client/stack_params.h"
#include "api/ipam/ipam_models/v1_create_allocation_request.h"

namespace ipam_client::allocations {

using CreateAllocationParams =
    common_client::StackBodyParams<"CreateAllocationParams", ipam_models::V1CreateAllocationRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateAllocationParams NewCreateAllocationParams() { return CreateAllocationParams::New(); }

}  // namespace ipam_client::allocations
