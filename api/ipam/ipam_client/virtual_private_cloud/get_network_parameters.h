// Parameters of GetNetwork, which reads one network.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"

namespace ipam_client::virtual_private_cloud {

using GetNetworkParams = NetworkParams<"GetNetworkParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworkParams NewGetNetworkParams() { return GetNetworkParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
