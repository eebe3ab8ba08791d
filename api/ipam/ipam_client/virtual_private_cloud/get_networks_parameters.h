// Parameters of GetNetworks, which lists the networks of a stack, one page at a time.
#pragma once

#include "api/common_client/stack_params.h"

namespace ipam_client::virtual_private_cloud {

using GetNetworksParams = common_client::StackPageParams<"GetNetworksParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetNetworksParams NewGetNetworksParams() { return GetNetworksParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
