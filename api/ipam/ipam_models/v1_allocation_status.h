// An allocation's state as the API reports it.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_condition.h"

namespace ipam_models {

using V1AllocationStatus = allocation_family::AllocationStatus<AllocationTypes>;

}  // namespace ipam_models
