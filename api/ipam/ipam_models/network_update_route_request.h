// Body of the route update operation, which replaces the whole route.
#pragma once

#include "api/ipam/ipam_models/route_envelope.h"

namespace ipam_models {

using NetworkUpdateRouteRequest = RouteEnvelope<"NetworkUpdateRouteRequest">;

}  // namespace ipam_models
