// A reference to another resource by type and name.
#pragma once

#include "api/ipam/ipam_models/allocation_types.h"

namespace ipam_models {

using V1TypedResourceReference = allocation_family::TypedResourceReference<AllocationTypes>;

}  // namespace ipam_models
