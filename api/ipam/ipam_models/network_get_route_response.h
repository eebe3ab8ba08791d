// Answer of the route get operation.
#pragma once

#include "api/ipam/ipam_models/route_envelope.h"

namespace ipam_models {

using NetworkGetRouteResponse = RouteEnvelope<"NetworkGetRouteResponse">;

}  // namespace ipam_models
