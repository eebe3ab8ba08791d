// Capabilities added to and dropped from a container.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Keeps the added and dropped capabilities as two separate lists of names, reachable through a
// static field table.
struct V1ContainerCapabilities {
  // Nothing here compares the two lists, so a name may stand in both.
  oa::List<std::string> Add{};
  oa::List<std::string> Drop{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ContainerCapabilities", {
                                                                {"add", &V1ContainerCapabilities::Add},
                                                                {"drop", &V1ContainerCapabilities::Drop},
                                                            });
    return table;
  }
  bool operator==(const V1ContainerCapabilities&) const = default;
};

}  // namespace workload_models
