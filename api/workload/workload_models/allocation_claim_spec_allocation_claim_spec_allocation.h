// The allocation a claim takes from: by name, by selector or as a full template.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/allocation_claim_spec_allocation_claim_spec_allocation_selector.h"
#include "api/workload/workload_models/v1_allocation.h"

namespace workload_models {

// Holds the source of a claim's allocation as three separate members, and lists them by field name
// in a static table. The members are independent, so the type itself can hold more than one choice
// at once.
struct AllocationClaimSpecAllocationClaimSpecAllocation {
  // A plain string, so empty and unset look the same here, unlike the two optionals below.
  std::string Name{};
  std::optional<AllocationClaimSpecAllocationClaimSpecAllocationSelector> Selector{};
  std::optional<V1Allocation> Template{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "AllocationClaimSpecAllocationClaimSpecAllocation",
        {
            {"name", &AllocationClaimSpecAllocationClaimSpecAllocation::Name},
            {"selector", &AllocationClaimSpecAllocationClaimSpecAllocation::Selector},
            {"template", &AllocationClaimSpecAllocationClaimSpecAllocation::Template},
        });
    return table;
  }
  bool operator==(const AllocationClaimSpecAllocationClaimSpecAllocation&) const = default;
};

}  // namespace workload_models
