#include "provider/network_allocation/resource_corvellan_compute_network_allocation.h"

#include "provider/common/letter_case.h"
#include "provider/common/resource_corvellan_core.h"
#include "provider/common/resource_steps.h"
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_steps.h"
#include "provider/network_allocation/resource_corvellan_network_allocation_core.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

Resource AllocationStatus() {
  return {.schema = {
              {"prefix", Schema::String().Required()},
              {"parent_allocation", Schema::String().Optional()},
              {"conditions", resourceComputeNetworkAllocationConditions()},
          }};
}

}  // namespace

Resource resourceComputeNetworkAllocation() {
  Resource r{.schema = resourceComputeNetworkAllocationObjectSchema()};
  // The update request carries only the name, the metadata and the reclaim policy, so a change of the class,
  // the family, the prefix length or the selectors can only take effect on a new allocation.
  r.schema.merge(sdk::schema::SchemaMap{
      {"allocation_class", Schema::String().Required().ForceNew()},
      {"ip_family", EnumerationText().Required().ForceNew()},
      {"prefix_length", Schema::Int32().Required().ForceNew()},
      {"reclaim_policy", SingleBlock(resourceComputeNetworkAllocationReclaimPolicy()).Required()},
      {"selectors", Schema::List(resourceComputeMatchExpressionSchema()).Optional().ForceNew()},
      {"status",
       SingleBlock(AllocationStatus()).Optional().Computed().Validate(validatePlatformFilledBlock())},
  });
  // Every write bumps the version, and the platform reports the status's conditions afresh at the new
  // version. The prefix and the parent allocation follow from what only a new allocation changes, so an
  // update keeps them, and so do the resources that refer to them.
  r.changed_by_update = {"version", "status.conditions"};
  // The import ID is the resource ID, "<stack ID>/<slug>"; the read that follows parses it.
  return withComputeNetworkAllocationSteps(std::move(r));
}

}  // namespace provider
