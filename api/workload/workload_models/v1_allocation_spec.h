// What an allocation holds.
#pragma once

#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_reclaim_policy.h"

namespace workload_models {

using V1AllocationSpec = allocation_family::AllocationSpec<AllocationTypes>;

}  // namespace workload_models
