// An allocation claim; here the claim template of an IP assignment.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_allocation_claim_spec.h"
#include "api/workload/workload_models/v1_allocation_claim_status.h"
#include "api/workload/workload_models/v1_metadata.h"

namespace workload_models {

struct V1AllocationClaim {
  std::string ID{};
  std::optional<V1Metadata> Metadata{};
  std::string Name{};
  std::string Slug{};
  std::optional<V1AllocationClaimSpec> Spec{};
  std::string StackID{};
  std::optional<V1AllocationClaimStatus> Status{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaim", {
                                                          {"id", &V1AllocationClaim::ID},
                                                          {"metadata", &V1AllocationClaim::Metadata},
                                                          {"name", &V1AllocationClaim::Name},
                                                          {"slug", &V1AllocationClaim::Slug},
                                                          {"spec", &V1AllocationClaim::Spec},
                                                          {"stackId", &V1AllocationClaim::StackID},
                                                          {"status", &V1AllocationClaim::Status},
                                                      });
    return table;
  }
  bool operator==(const V1AllocationClaim&) const = default;
};

}  // namespace workload_models
