// One IP assignment of a network interface.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_allocation_claim.h"
#include "api/workload/workload_models/v1_assignment_mode.h"

namespace workload_models {

// Describes one IP assignment by its slug, its mode and an optional claim template, and lists
// these fields in a static table.
struct V1Assignment {
  std::optional<V1AllocationClaim> AllocationClaimTemplate{};
  // An empty optional is not the same as the listed value UNSPECIFIED: the two compare unequal, so
  // code testing for "no mode" has to consider both.
  std::optional<V1AssignmentMode> Mode{};
  std::string Slug{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Assignment",
                                 {
                                     {"allocationClaimTemplate", &V1Assignment::AllocationClaimTemplate},
                                     {"mode", &V1Assignment::Mode},
                                     {"slug", &V1Assignment::Slug},
                                 });
    return table;
  }
  bool operator==(const V1Assignment&) const = default;
};

}  // namespace workload_models
