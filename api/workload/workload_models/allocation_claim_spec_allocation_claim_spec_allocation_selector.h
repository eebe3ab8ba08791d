// Selects an allocation by class and match expressions.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_match_expression.h"

namespace workload_models {

// Pairs an allocation class with a list of match expressions and exposes both through a static
// field table.
struct AllocationClaimSpecAllocationClaimSpecAllocationSelector {
  std::string AllocationClass{};
  // Starts as an empty list; there is no separate state for a list that was never given.
  oa::List<V1MatchExpression> MatchExpressions{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "AllocationClaimSpecAllocationClaimSpecAllocationSelector",
        {
            {"allocationClass", &AllocationClaimSpecAllocationClaimSpecAllocationSelector::AllocationClass},
            {"matchExpressions", &AllocationClaimSpecAllocationClaimSpecAllocationSelector::MatchExpressions},
        });
    return table;
  }
  bool operator==(const AllocationClaimSpecAllocationClaimSpecAllocationSelector&) const = default;
};

}  // namespace workload_models
