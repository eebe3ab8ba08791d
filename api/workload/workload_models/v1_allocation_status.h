// An allocation's state as the API reports it.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_condition.h"

namespace workload_models {

struct V1AllocationStatus {
  oa::List<V1Condition> Conditions{};
  std::string ParentAllocation{};
  std::string Prefix{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationStatus",
                                 {
                                     {"conditions", &V1AllocationStatus::Conditions},
                                     {"parentAllocation", &V1AllocationStatus::ParentAllocation},
                                     {"prefix", &V1AllocationStatus::Prefix},
                                 });
    return table;
  }
  bool operator==(const V1AllocationStatus&) const = default;
};

}  // namespace workload_models
