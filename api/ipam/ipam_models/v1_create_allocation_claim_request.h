// Body of the allocation claim create operation, which answers with a long-running operation.
#pragma once

#include "api/ipam/ipam_models/allocation_claim_envelope.h"

namespace ipam_models {

using V1CreateAllocationClaimRequest = AllocationClaimEnvelope<"V1CreateAllocationClaimRequest">;

}  // namespace ipam_models
