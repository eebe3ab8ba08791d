// Parameters of GetRoutes, which lists the routes of a network, one page at a time.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"

namespace ipam_client::virtual_private_cloud {

using GetRoutesParams = NetworkPageParams<"GetRoutesParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetRoutesParams NewGetRoutesParams() { return GetRoutesParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
