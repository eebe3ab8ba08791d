// One page of a stack's network policies.
#pragma once

#include "api/ipam/ipam_models/page.h"
#include "api/ipam/ipam_models/v1_network_policy.h"

namespace ipam_models {

using V1GetNetworkPoliciesResponse = Page<"V1GetNetworkPoliciesResponse", V1NetworkPolicy>;

}  // namespace ipam_models
