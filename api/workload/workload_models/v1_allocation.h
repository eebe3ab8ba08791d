// An allocation of address space.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_allocation_spec.h"
#include "api/workload/workload_models/v1_allocation_status.h"
#include "api/workload/workload_models/v1_metadata.h"

namespace workload_models {

struct V1Allocation {
  std::string ID{};
  std::optional<V1Metadata> Metadata{};
  std::string Name{};
  std::string Slug{};
  std::optional<V1AllocationSpec> Spec{};
  std::string StackID{};
  std::optional<V1AllocationStatus> Status{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Allocation", {
                                                     {"id", &V1Allocation::ID},
                                                     {"metadata", &V1Allocation::Metadata},
                                                     {"name", &V1Allocation::Name},
                                                     {"slug", &V1Allocation::Slug},
                                                     {"spec", &V1Allocation::Spec},
                                                     {"stackId", &V1Allocation::StackID},
                                                     {"status", &V1Allocation::Status},
                                                 });
    return table;
  }
  bool operator==(const V1Allocation&) const = default;
};

}  // namespace workload_models
