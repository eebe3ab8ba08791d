// Answer of the allocation claim get operation.
#pragma once

#include "api/ipam/ipam_models/allocation_claim_envelope.h"

namespace ipam_models {

using V1GetAllocationClaimResponse = AllocationClaimEnvelope<"V1GetAllocationClaimResponse">;

}  // namespace ipam_models
