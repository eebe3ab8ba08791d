// One condition report of an allocation or a claim.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"

namespace ipam_models {

using V1Condition = allocation_family::Condition<AllocationTypes>;

}  // namespace ipam_models
