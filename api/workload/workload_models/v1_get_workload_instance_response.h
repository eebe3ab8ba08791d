// Answer of the read of one instance.
#pragma once

#include <optional>

#include "api/workload/workload_models/workloadv1_instance.h"

namespace workload_models {

// Wraps the instance under the key instance instead of placing its fields at the top level. The
// optional has to be tested before use, since it is empty until a value is set.
struct V1GetWorkloadInstanceResponse {
  std::optional<Workloadv1Instance> Instance{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1GetWorkloadInstanceResponse",
                                 {
                                     {"instance", &V1GetWorkloadInstanceResponse::Instance},
                                 });
    return table;
  }
  bool operator==(const V1GetWorkloadInstanceResponse&) const = default;
};

}  // namespace workload_models
