// One page of the network list operation's answer.
#pragma once

#include "api/ipam/ipam_models/network_network.h"
#include "api/ipam/ipam_models/page.h"

namespace ipam_models {

using NetworkGetNetworksResponse = Page<"NetworkGetNetworksResponse", NetworkNetwork>;

}  // namespace ipam_models
