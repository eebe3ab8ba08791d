// Parameters of CreateRoute, which creates a route in a network.
#pragma once

#include "api/ipam/ipam_client/virtual_private_cloud/network_params.h"
#include "api/ipam/ipam_models/network_create_route_request.h"

namespace ipam_client::virtual_private_cloud {

using CreateRouteParams = NetworkBodyParams<"CreateRouteParams", ipam_models::NetworkCreateRouteRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateRouteParams NewCreateRouteParams() { return CreateRouteParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
