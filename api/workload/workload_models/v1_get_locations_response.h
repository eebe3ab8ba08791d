// One page of platform locations.
#pragma once

#include "api/workload/workload_models/page.h"
#include "api/workload/workload_models/workloadv1_location.h"

namespace workload_models {

using V1GetLocationsResponse = Page<"V1GetLocationsResponse", Workloadv1Location>;

}  // namespace workload_models
