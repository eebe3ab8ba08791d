// What an allocation claim asks for.
#pragma once

#include "api/workload/workload_models/allocation_claim_choice.h"
#include "api/workload/workload_models/allocation_types.h"
#include "api/workload/workload_models/v1_reclaim_policy.h"
#include "api/workload/workload_models/v1_typed_resource_reference.h"

namespace workload_models {

using V1AllocationClaimSpec = allocation_family::AllocationClaimSpec<AllocationTypes>;

}  // namespace workload_models
