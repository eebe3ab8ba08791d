// An allocation of address space.
#pragma once

#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_allocation_spec.h"
#include "api/workload/workload_models/v1_allocation_status.h"

namespace workload_models {

using V1Allocation = allocation_family::Allocation<AllocationTypes>;

}  // namespace workload_models
