// Answer of the subnet get operation.
#pragma once

#include "api/ipam/ipam_models/subnet_envelope.h"

namespace ipam_models {

using NetworkGetNetworkSubnetResponse = SubnetEnvelope<"NetworkGetNetworkSubnetResponse">;

}  // namespace ipam_models
