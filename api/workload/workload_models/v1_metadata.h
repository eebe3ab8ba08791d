// The metadata of a workload API object (workloads, volume claims, allocations, allocation claims,
// instances).
#pragma once

#include "api/common_models/metadata.h"
#include "api/workload/workload_models/v1_string_map_entry.h"

namespace workload_models {

using V1Metadata = common_models::Metadata<"V1Metadata", V1StringMapEntry>;

}  // namespace workload_models
