// What an allocation claim asks for.
#pragma once

#include <cstdint>
#include <optional>

#include "api/workload/workload_models/allocation_claim_spec_allocation_claim_spec_allocation.h"
#include "api/workload/workload_models/v1_ip_family.h"
#include "api/workload/workload_models/v1_reclaim_policy.h"
#include "api/workload/workload_models/v1_typed_resource_reference.h"

namespace workload_models {

struct V1AllocationClaimSpec {
  std::optional<AllocationClaimSpecAllocationClaimSpecAllocation> Allocation{};
  std::optional<V1IPFamily> IPFamily{};
  std::int32_t PrefixLength{};
  std::optional<V1ReclaimPolicy> ReclaimPolicy{};
  std::optional<V1TypedResourceReference> ResourceBinding{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaimSpec",
                                 {
                                     {"allocation", &V1AllocationClaimSpec::Allocation},
                                     {"ipFamily", &V1AllocationClaimSpec::IPFamily},
                                     {"prefixLength", &V1AllocationClaimSpec::PrefixLength},
                                     {"reclaimPolicy", &V1AllocationClaimSpec::ReclaimPolicy},
                                     {"resourceBinding", &V1AllocationClaimSpec::ResourceBinding},
                                 });
    return table;
  }
  bool operator==(const V1AllocationClaimSpec&) const = default;
};

}  // namespace workload_models
