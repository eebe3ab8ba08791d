// Body of the allocation create operation, which answers with a long-running operation.
#pragma once

#include "api/ipam/ipam_models/allocation_envelope.h"

namespace ipam_models {

using V1CreateAllocationRequest = AllocationEnvelope<"V1CreateAllocationRequest">;

}  // namespace ipam_models
