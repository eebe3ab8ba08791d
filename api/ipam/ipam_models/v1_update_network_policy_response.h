// Answer of the network policy update operation: the policy as changed.
#pragma once

#include "api/ipam/ipam_models/network_policy_envelope.h"

namespace ipam_models {

using V1UpdateNetworkPolicyResponse = NetworkPolicyEnvelope<"V1UpdateNetworkPolicyResponse">;

}  // namespace ipam_models
