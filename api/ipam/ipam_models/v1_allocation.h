// An allocation of address space.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_allocation_spec.h"
#include "api/ipam/ipam_models/v1_allocation_status.h"

namespace ipam_models {

using V1Allocation = allocation_family::Allocation<AllocationTypes>;

}  // namespace ipam_models
