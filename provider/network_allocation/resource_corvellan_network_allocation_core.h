// What the allocation and allocation claim resources have in common in their schemas: the object keys (name,
// slug, the platform's version and resource name, labels and annotations) and the conditions of a status.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// `name`, `slug` (forces a new object; refused when it holds "/"), `version`, `resource_name`, `labels` and
// `annotations`.
sdk::schema::SchemaMap resourceComputeNetworkAllocationObjectSchema();

// The `conditions` list of a status block.
sdk::schema::Schema resourceComputeNetworkAllocationConditions();

}  // namespace provider
