// What an allocation holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/workload/workload_models/v1_ip_family.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_reclaim_policy.h"

namespace workload_models {

struct V1AllocationSpec {
  std::string AllocationClass{};
  std::optional<V1IPFamily> IPFamily{};
  std::int32_t PrefixLength{};
  std::optional<V1ReclaimPolicy> ReclaimPolicy{};
  oa::List<V1MatchExpression> Selectors{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationSpec",
                                 {
                                     {"allocationClass", &V1AllocationSpec::AllocationClass},
                                     {"ipFamily", &V1AllocationSpec::IPFamily},
                                     {"prefixLength", &V1AllocationSpec::PrefixLength},
                                     {"reclaimPolicy", &V1AllocationSpec::ReclaimPolicy},
                                     {"selectors", &V1AllocationSpec::Selectors},
                                 });
    return table;
  }
  bool operator==(const V1AllocationSpec&) const = default;
};

}  // namespace workload_models
