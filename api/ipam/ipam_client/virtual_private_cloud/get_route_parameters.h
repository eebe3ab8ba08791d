// Parameters of GetRoute, which reads one route.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/route_params.h"

namespace ipam_client::virtual_private_cloud {

using GetRouteParams = RouteParams<"GetRouteParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetRouteParams NewGetRouteParams() { return GetRouteParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
