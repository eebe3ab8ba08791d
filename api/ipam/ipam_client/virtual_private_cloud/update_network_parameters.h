// Parameters of UpdateNetwork, which patches a network.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"
#include "api/ipam/ipam_models/network_update_network_request.h"

namespace ipam_client::virtual_private_cloud {

using UpdateNetworkParams =
    NetworkBodyParams<"UpdateNetworkParams", ipam_models::NetworkUpdateNetworkRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateNetworkParams NewUpdateNetworkParams() { return UpdateNetworkParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
