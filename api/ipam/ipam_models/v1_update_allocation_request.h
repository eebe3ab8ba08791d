// Body of the allocation update operation, a partial change answered with a long-running operation.
#pragma once

#include "api/ipam/ipam_models/allocation_envelope.h"

namespace ipam_models {

using V1UpdateAllocationRequest = AllocationEnvelope<"V1UpdateAllocationRequest">;

}  // namespace ipam_models
