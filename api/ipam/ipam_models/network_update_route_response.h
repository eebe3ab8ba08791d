// Answer of the route update operation: the route as changed.
#pragma once

#include "api/ipam/ipam_models/route_envelope.h"

namespace ipam_models {

using NetworkUpdateRouteResponse = RouteEnvelope<"NetworkUpdateRouteResponse">;

}  // namespace ipam_models
