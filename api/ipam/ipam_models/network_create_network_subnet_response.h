// Answer of the subnet create operation: the subnet as created.
#pragma once

#include "api/ipam/ipam_models/subnet_envelope.h"

namespace ipam_models {

using NetworkCreateNetworkSubnetResponse = SubnetEnvelope<"NetworkCreateNetworkSubnetResponse">;

}  // namespace ipam_models
