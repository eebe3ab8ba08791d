// Parameters of GetNetworkPolicy, which reads one network policy.
#pragma once

#include "api/ipam/ipam_client/network_policies/network_policy_params.h"

namespace ipam_client::network_policies {

using GetNetworkPolicyParams = NetworkPolicyParams<"GetNetworkPolicyParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworkPolicyParams NewGetNetworkPolicyParams() { return GetNetworkPolicyParams::New(); }

}  // namespace ipam_client::network_policies
