// Parameters of GetNetworkSubnet, which reads one subnet.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/subnet_params.h"

namespace ipam_client::virtual_private_cloud {

using GetNetworkSubnetParams = SubnetParams<"GetNetworkSubnetParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworkSubnetParams NewGetNetworkSubnetParams() { return GetNetworkSubnetParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
