// Parameters of DeleteNetworkPolicy, which deletes a network policy.
#pragma once

#include "api/ipam/ipam_client/network_policies/network_policy_params.h"

namespace ipam_client::network_policies {

using DeleteNetworkPolicyParams = NetworkPolicyParams<"DeleteNetworkPolicyParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteNetworkPolicyParams NewDeleteNetworkPolicyParams() { return DeleteNetworkPolicyParams::New(); }

}  // namespace ipam_client::network_policies
