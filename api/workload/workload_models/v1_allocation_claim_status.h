// An allocation claim's state as the API reports it.
#pragma once

#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_condition.h"
#include "api/workload/workload_models/v1_typed_resource_reference.h"

namespace workload_models {

using V1AllocationClaimStatus = allocation_family::AllocationClaimStatus<AllocationTypes>;

}  // namespace workload_models
