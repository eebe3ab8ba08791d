// Answer of the network policy get operation.
#pragma once

#include "api/ipam/ipam_models/network_policy_envelope.h"

namespace ipam_models {

using V1GetNetworkPolicyResponse = NetworkPolicyEnvelope<"V1GetNetworkPolicyResponse">;

}  // namespace ipam_models
