// Body of the subnet create operation.
#pragma once

#include "api/ipam/ipam_models/subnet_envelope.h"

namespace ipam_models {

using NetworkCreateNetworkSubnetRequest = SubnetEnvelope<"NetworkCreateNetworkSubnetRequest">;

}  // namespace ipam_models
