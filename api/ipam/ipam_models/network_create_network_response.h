// Answer of the network create operation: the network as created.
#pragma once

#include "api/ipam/ipam_models/network_envelope.h"

namespace ipam_models {

using NetworkCreateNetworkResponse = NetworkEnvelope<"NetworkCreateNetworkResponse">;

}  // namespace ipam_models
