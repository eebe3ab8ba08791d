// Answer of the route create operation: the route as created.
#pragma once

#include "api/ipam/ipam_models/route_envelope.h"

namespace ipam_models {

using NetworkCreateRouteResponse = RouteEnvelope<"NetworkCreateRouteResponse">;

}  // namespace ipam_models
