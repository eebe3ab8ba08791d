// Where an environment variable's value comes from.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_instance_field_ref.h"

namespace workload_models {

// Wraps a reference to an instance field in an optional, so a source that names no field at all
// can be told from one whose reference is present but has an empty path.
struct V1EnvironmentVariableSource {
  std::optional<V1InstanceFieldRef> InstanceFieldRef{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1EnvironmentVariableSource",
                                 {
                                     {"instanceFieldRef", &V1EnvironmentVariableSource::InstanceFieldRef},
                                 });
    return table;
  }
  bool operator==(const V1EnvironmentVariableSource&) const = default;
};

}  // namespace workload_models
