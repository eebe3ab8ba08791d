// Resource limits and requests, amounts as text.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_string_map_entry.h"

namespace workload_models {

// Pairs two optional amount maps, limits and requests, without comparing them, so a request larger
// than its limit is held as given.
struct V1ResourceRequirements {
  // An absent map and a present but empty one are unequal under operator==.
  std::optional<V1StringMapEntry> Limits{};
  std::optional<V1StringMapEntry> Requests{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ResourceRequirements",
                                 {
                                     {"limits", &V1ResourceRequirements::Limits},
                                     {"requests", &V1ResourceRequirements::Requests},
                                 });
    return table;
  }
  bool operator==(const V1ResourceRequirements&) const = default;
};

}  // namespace workload_models
