// What becomes of claimed addresses that are no longer used.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"

namespace ipam_models {

using V1ReclaimPolicy = allocation_family::ReclaimPolicy<AllocationTypes>;

}  // namespace ipam_models
