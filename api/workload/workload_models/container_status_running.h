// A running container: when it started.
#pragma once

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Records the start time of a running container and describes that single field in a static table.
struct ContainerStatusRunning {
  oa::DateTime StartedAt{};

  static const oa::Table& Fields() {
    // Built on the first call; later calls return the same table.
    static const oa::Table table("ContainerStatusRunning",
                                 {
                                     {"startedAt", &ContainerStatusRunning::StartedAt},
                                 });
    return table;
  }
  bool operator==(const ContainerStatusRunning&) const = default;
};

}  // namespace workload_models
