// An allocation claim; here the claim template of an IP assignment.
#pragma once

#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_allocation_claim_spec.h"
#include "api/workload/workload_models/v1_allocation_claim_status.h"

namespace workload_models {

using V1AllocationClaim = allocation_family::AllocationClaim<AllocationTypes>;

}  // namespace workload_models
