// Answer of the subnet update operation: the subnet as changed.
#pragma once

#include "api/ipam/ipam_models/subnet_envelope.h"

namespace ipam_models {

using NetworkUpdateNetworkSubnetResponse = SubnetEnvelope<"NetworkUpdateNetworkSubnetResponse">;

}  // namespace ipam_models
