// What an allocation claim asks for.
#pragma once

#include "api/ipam/ipam_models/allocation_claim_choice.h"
#include "api/ipam/ipam_models/allocation_types.h"
#include "api/ipam/ipam_models/v1_reclaim_policy.h"
#include "api/ipam/ipam_models/v1_typed_resource_reference.h"

namespace ipam_models {

using V1AllocationClaimSpec = allocation_family::AllocationClaimSpec<AllocationTypes>;

}  // namespace ipam_models
