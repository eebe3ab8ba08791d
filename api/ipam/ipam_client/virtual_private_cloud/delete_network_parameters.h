// Parameters of DeleteNetwork, which deletes a network.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"

namespace ipam_client::virtual_private_cloud {

using DeleteNetworkParams = NetworkParams<"DeleteNetworkParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteNetworkParams NewDeleteNetworkParams() { return DeleteNetworkParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
