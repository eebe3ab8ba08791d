// The handlers run after a container starts and before it stops.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_container_lifecycle_handler.h"

namespace workload_models {

// Groups two optional handlers of the same type, one for after the start and one for before the
// stop, and names them in a static table.
struct V1ContainerLifecycle {
  std::optional<V1ContainerLifecycleHandler> PostStart{};
  std::optional<V1ContainerLifecycleHandler> PreStop{};

  static const oa::Table& Fields() {
    // Only the key tells the handlers apart, so a crossed pointer would compile unnoticed.
    static const oa::Table table("V1ContainerLifecycle", {
                                                             {"postStart", &V1ContainerLifecycle::PostStart},
                                                             {"preStop", &V1ContainerLifecycle::PreStop},
                                                         });
    return table;
  }
  bool operator==(const V1ContainerLifecycle&) const = default;
};

}  // namespace workload_models
