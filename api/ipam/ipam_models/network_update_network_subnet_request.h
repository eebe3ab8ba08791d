// Body of the subnet update operation, which replaces the whole subnet.
#pragma once

#include "api/ipam/ipam_models/subnet_envelope.h"

namespace ipam_models {

using NetworkUpdateNetworkSubnetRequest = SubnetEnvelope<"NetworkUpdateNetworkSubnetRequest">;

}  // namespace ipam_models
