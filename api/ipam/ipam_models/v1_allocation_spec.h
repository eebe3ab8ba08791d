// What an allocation asks for: class, IP family, prefix length, reclaim policy and selector terms.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_reclaim_policy.h"

namespace ipam_models {

using V1AllocationSpec = allocation_family::AllocationSpec<AllocationTypes>;

}  // namespace ipam_models
