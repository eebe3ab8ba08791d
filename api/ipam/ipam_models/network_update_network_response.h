// Answer of the network update operation: the network as changed.
#pragma once

#include "api/ipam/ipam_models/network_envelope.h"

namespace ipam_models {

using NetworkUpdateNetworkResponse = NetworkEnvelope<"NetworkUpdateNetworkResponse">;

}  // namespace ipam_models
