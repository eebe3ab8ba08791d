// Parameters of CreateNetworkPolicy, which creates a network policy in a stack.
#pragma once

#include "api/common_client/stack_params.h"
#include "api/ipam/ipam_models/v1_create_network_policy_request.h"

namespace ipam_client::network_policies {

using CreateNetworkPolicyParams =
    common_client::StackBodyParams<"CreateNetworkPolicyParams", ipam_models::V1CreateNetworkPolicyRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateNetworkPolicyParams NewCreateNetworkPolicyParams() { return CreateNetworkPolicyParams::New(); }

}  // namespace ipam_client::network_policies
