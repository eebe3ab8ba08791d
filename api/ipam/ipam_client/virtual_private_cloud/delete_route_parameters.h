// Parameters of DeleteRoute, which deletes a route.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/route_params.h"

namespace ipam_client::virtual_private_cloud {

using DeleteRouteParams = RouteParams<"DeleteRouteParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteRouteParams NewDeleteRouteParams() { return DeleteRouteParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
