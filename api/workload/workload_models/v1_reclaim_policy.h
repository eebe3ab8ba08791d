// What becomes of claimed addresses that are no longer used.
#pragma once

#include "api/workload/workload_models/allocation_types.h"

namespace workload_models {

using V1ReclaimPolicy = allocation_family::ReclaimPolicy<AllocationTypes>;

}  // namespace workload_models
