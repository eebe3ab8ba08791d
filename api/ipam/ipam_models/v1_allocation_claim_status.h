// An allocation claim's state as the API reports it.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_condition.h"
#include "api/ipam/ipam_models/v1_typed_resource_reference.h"

namespace ipam_models {

using V1AllocationClaimStatus = allocation_family::AllocationClaimStatus<AllocationTypes>;

}  // namespace ipam_models
