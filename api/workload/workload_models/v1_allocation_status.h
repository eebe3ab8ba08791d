// An allocation's state as the API reports it.
#pragma once

#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_condition.h"

namespace workload_models {

using V1AllocationStatus = allocation_family::AllocationStatus<AllocationTypes>;

}  // namespace workload_models
