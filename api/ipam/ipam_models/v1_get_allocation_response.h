// Answer of the allocation get operation.
#pragma once

#include "api/ipam/ipam_models/allocation_envelope.h"

namespace ipam_models {

using V1GetAllocationResponse = AllocationEnvelope<"V1GetAllocationResponse">;

}  // namespace ipam_models
