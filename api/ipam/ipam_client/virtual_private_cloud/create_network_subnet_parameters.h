// Parameters of CreateNetworkSubnet, which creates a subnet in a network.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"
#include "api/ipam/ipam_models/network_create_network_subnet_request.h"

namespace ipam_client::virtual_private_cloud {

using CreateNetworkSubnetParams =
    NetworkBodyParams<"CreateNetworkSubnetParams", ipam_models::NetworkCreateNetworkSubnetRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateNetworkSubnetParams NewCreateNetworkSubnetParams() { return CreateNetworkSubnetParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
