// One status condition of an allocation or a claim.
#pragma once

#include "api/workload/workload_models/allocation_types.h"

namespace workload_models {

using V1Condition = allocation_family::Condition<AllocationTypes>;

}  // namespace workload_models
