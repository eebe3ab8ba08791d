// Parameters of DeleteNetworkSubnet, which deletes a subnet.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/subnet_params.h"

namespace ipam_client::virtual_private_cloud {

using DeleteNetworkSubnetParams = SubnetParams<"DeleteNetworkSubnetParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteNetworkSubnetParams NewDeleteNetworkSubnetParams() { return DeleteNetworkSubnetParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
