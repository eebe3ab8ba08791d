// Answer of the network policy create operation: the policy as created.
#pragma once

#include "api/ipam/ipam_models/network_policy_envelope.h"

namespace ipam_models {

using V1CreateNetworkPolicyResponse = NetworkPolicyEnvelope<"V1CreateNetworkPolicyResponse">;

}  // namespace ipam_models
