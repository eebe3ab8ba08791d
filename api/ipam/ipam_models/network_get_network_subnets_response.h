// One page of a network's subnets.
#pragma once

#include "api/ipam/ipam_models/network_network_subnet.h"
#include "api/ipam/ipam_models/page.h"

namespace ipam_models {

using NetworkGetNetworkSubnetsResponse = Page<"NetworkGetNetworkSubnetsResponse", NetworkNetworkSubnet>;

}  // namespace ipam_models
