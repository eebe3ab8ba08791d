// Answer of the network get operation.
#pragma once

#include "api/ipam/ipam_models/network_envelope.h"

namespace ipam_models {

using NetworkGetNetworkResponse = NetworkEnvelope<"NetworkGetNetworkResponse">;

}  // namespace ipam_models
