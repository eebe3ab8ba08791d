// The shape of the create and update bodies and the get answer of the allocation operations: one record
// holding one allocation. Their other answers are long-running operations. Each envelope is a distinct type
// named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/v1_allocation.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct AllocationEnvelope {
  std::optional<V1Allocation> Allocation{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"allocation", &AllocationEnvelope::Allocation},
                                              });
    return table;
  }
  bool operator==(const AllocationEnvelope&) const = default;
};

}  // namespace ipam_models
