// One page of a network's routes.
#pragma once

#include "api/ipam/ipam_models/network_route.h"
#include "api/ipam/ipam_models/page.h"

namespace ipam_models {

using NetworkGetRoutesResponse = Page<"NetworkGetRoutesResponse", NetworkRoute>;

}  // namespace ipam_models
