// An allocation claim's state as the API reports it.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_condition.h"
#include "api/workload/workload_models/v1_typed_resource_reference.h"

namespace workload_models {

struct V1AllocationClaimStatus {
  std::string Allocation{};
  oa::List<V1Condition> Conditions{};
  std::string Prefix{};
  std::optional<V1TypedResourceReference> ResourceBinding{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaimStatus",
                                 {
                                     {"allocation", &V1AllocationClaimStatus::Allocation},
                                     {"conditions", &V1AllocationClaimStatus::Conditions},
                                     {"prefix", &V1AllocationClaimStatus::Prefix},
                                     {"resourceBinding", &V1AllocationClaimStatus::ResourceBinding},
                                 });
    return table;
  }
  bool operator==(const V1AllocationClaimStatus&) const = default;
};

}  // namespace workload_models
