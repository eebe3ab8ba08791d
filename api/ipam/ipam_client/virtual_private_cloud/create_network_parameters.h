// Parameters of CreateNetwork, which creates a network in a stack.
#pragma once

#include "api/common_client/stack_params.h"
#include "api/ipam/ipam_models/network_create_network_request.h"

namespace ipam_client::virtual_private_cloud {

using CreateNetworkParams =
    common_client::StackBodyParams<"CreateNetworkParams", ipam_models::NetworkCreateNetworkRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateNetworkParams NewCreateNetworkParams() { return CreateNetworkParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
