/*
 * Builds the schema parts that allocations and claims share, made afresh on each call so that a
 * caller can extend its own copy.
 */
#include "provider/network_allocation/resource_corvellan_network_allocation_core.h"

#include "provider/common/resource_corvellan_core.h"
#include "provider/validation.h"

namespace provider {

using sdk::schema::Schema;

sdk::schema::SchemaMap resourceComputeNetworkAllocationObjectSchema() {
  // The slug forces a new object because it is half of the resource ID and the update conversions
  // send none.
  return {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew().Validate(validateAllocationSlug)},
      {"version", Schema::String().Computed()},
      {"resource_name", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations", Schema::Map(Schema::String()).Optional()},
  };
}

Schema resourceComputeNetworkAllocationConditions() {
  return Schema::List(resourceComputeCondition()).Optional();
}

}  // namespace provider
