// The metadata of allocations and allocation claims.
#pragma once

#include "api/common_models/metadata.h"
#include "api/ipam/ipam_models/metav1_string_map_entry.h"

namespace ipam_models {

using Metav1Metadata = common_models::Metadata<"Metav1Metadata", Metav1StringMapEntry>;

}  // namespace ipam_models
