#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim.h"

#include <string>
#include <string_view>
#include <vector>

#include "provider/common/letter_case.h"
#include "provider/common/resource_corvellan_core.h"
#include "provider/common/resource_steps.h"
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim_steps.h"
#include "provider/network_allocation/resource_corvellan_network_allocation_core.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

Resource ClaimStatus() {
  return {.schema = {
              {"prefix", Schema::String().Required()},
              {"allocation", Schema::String().Required()},
              {"resource_binding", SingleBlock(resourceComputeNetworkAllocationResourceBinding()).Optional()},
              {"conditions", resourceComputeNetworkAllocationConditions()},
          }};
}

// A claim names, selects or describes its allocation: one way at most.
Schema ClaimAllocation() {
  Resource choice = resourceComputeNetworkAllocationChoice();
  constexpr std::string_view kWays[] = {"name", "selector", "template"};
  for (std::string_view way : kWays) {
    std::vector<std::string> others;
    for (std::string_view other : kWays) {
      if (other != way) others.push_back("allocation.0." + std::string(other));
    }
    choice.schema.find(way)->second.conflicts_with = std::move(others);
  }
  return SingleBlock(std::move(choice));
}

}  // namespace

Resource resourceComputeNetworkAllocationClaim() {
  Resource r{.schema = resourceComputeNetworkAllocationObjectSchema()};
  // The update request carries only the name, the metadata, the reclaim policy and the resource binding, so
  // a change of the family, the prefix length or the allocation can only take effect on a new claim. The
  // update is a PATCH that keeps what it leaves out, so a reclaim policy or resource binding can be changed
  // but not removed: one that the configuration leaves out keeps the platform's.
  r.schema.merge(sdk::schema::SchemaMap{
      {"ip_family", EnumerationText().Required().ForceNew()},
      {"prefix_length", Schema::Int32().Required().ForceNew()},
      {"reclaim_policy", SingleBlock(resourceComputeNetworkAllocationReclaimPolicy()).Optional().Computed()},
      {"resource_binding",
       SingleBlock(resourceComputeNetworkAllocationResourceBinding()).Optional().Computed()},
      {"allocation", ClaimAllocation().Optional().ForceNew()},
      {"status", SingleBlock(ClaimStatus()).Optional().Computed().Validate(validatePlatformFilledBlock())},
  });
  // Every write bumps the version, and the platform reports the status's conditions afresh at the new
  // version, with the resource binding the update carries. The prefix and the bound allocation follow from
  // what only a new claim changes, so an update keeps them, and so do the resources that refer to them.
  r.changed_by_update = {"version", "status.conditions", "status.resource_binding"};
  // The import ID is the resource ID, "<stack ID>/<slug>"; the read that follows parses it.
  return withComputeNetworkAllocationClaimSteps(std::move(r));
}

}  // namespace provider
