// The shape of the create and update bodies and the get answer of the allocation claim operations: one record
// holding one allocation claim. Their other answers are long-running operations. Each envelope is a distinct
// type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/v1_allocation_claim.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct AllocationClaimEnvelope {
  std::optional<V1AllocationClaim> AllocationClaim{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(),
                                 {
                                     {"allocationClaim", &AllocationClaimEnvelope::AllocationClaim},
                                 });
    return table;
  }
  bool operator==(const AllocationClaimEnvelope&) const = default;
};

}  // namespace ipam_models
