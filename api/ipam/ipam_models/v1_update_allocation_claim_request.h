// Body of the allocation claim update operation, a partial change answered with a long-running operation.
#pragma once

#include "api/ipam/ipam_models/allocation_claim_envelope.h"

namespace ipam_models {

using V1UpdateAllocationClaimRequest = AllocationClaimEnvelope<"V1UpdateAllocationClaimRequest">;

}  // namespace ipam_models
