// Parameters of GetNetworkPolicies, which lists the network policies of a stack, one page at a time.
#pragma once

#include "api/common_client/stack_params.h"

namespace ipam_client::network_policies {

using GetNetworkPoliciesParams = common_client::StackPageParams<"GetNetworkPoliciesParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworkPoliciesParams NewGetNetworkPoliciesParams() { return GetNetworkPoliciesParams::New(); }

}  // namespace ipam_client::network_policies
