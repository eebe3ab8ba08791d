// Parameters of GetNetworkSubnets, which lists the subnets of a network, one page at a time.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"

namespace ipam_client::virtual_private_cloud {

using GetNetworkSubnetsParams = NetworkPageParams<"GetNetworkSubnetsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworkSubnetsParams NewGetNetworkSubnetsParams() { return GetNetworkSubnetsParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
