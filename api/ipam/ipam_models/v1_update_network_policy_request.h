// Body of the network policy update operation, which replaces the whole policy.
#pragma once

#include "api/ipam/ipam_models/network_policy_envelope.h"

namespace ipam_models {

using V1UpdateNetworkPolicyRequest = NetworkPolicyEnvelope<"V1UpdateNetworkPolicyRequest">;

}  // namespace ipam_models
