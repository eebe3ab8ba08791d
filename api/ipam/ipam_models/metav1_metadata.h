// The metadata of allocations and allocation claims.
#pragma once

#include "api/common_models/metadata.h"
#include "api/ipam/ipam_models/metav1_string_map_entry.h"

namespace ipam_models {

// Allocations and claims are updated by PATCH, which keeps the members a request leaves out: their labels and
// annotations are written whenever present, an empty map included, so that an update can remove the last
// one. Absent maps are left out.
using Metav1Metadata =
    common_models::Metadata<"Metav1Metadata", Metav1StringMapEntry, oa::kWrittenWhenPresent>;

}  // namespace ipam_models
