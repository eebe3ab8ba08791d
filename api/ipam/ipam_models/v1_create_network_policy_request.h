// Body of the network policy create operation.
#pragma once

#include "api/ipam/ipam_models/network_policy_envelope.h"

namespace ipam_models {

using V1CreateNetworkPolicyRequest = NetworkPolicyEnvelope<"V1CreateNetworkPolicyRequest">;

}  // namespace ipam_models
