// A reference to another resource by type and name.
#pragma once

#include "api/workload/workload_models/allocation_types.h"

namespace workload_models {

using V1TypedResourceReference = allocation_family::TypedResourceReference<AllocationTypes>;

}  // namespace workload_models
