// One deployment target.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_target_spec.h"

namespace workload_models {

// Wraps an optional spec under one key, so a default V1Target is a record with no spec at all,
// which differs from one holding a blank spec.
struct V1Target {
  std::optional<V1TargetSpec> Spec{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Target", {
                                                 {"spec", &V1Target::Spec},
                                             });
    return table;
  }
  bool operator==(const V1Target&) const = default;
};

}  // namespace workload_models
