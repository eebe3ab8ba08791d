// Body of the route create operation.
#pragma once

#include "api/ipam/ipam_models/route_envelope.h"

namespace ipam_models {

using NetworkCreateRouteRequest = RouteEnvelope<"NetworkCreateRouteRequest">;

}  // namespace ipam_models
