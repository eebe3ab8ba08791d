// A waiting container: why.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Holds the reason and message of a waiting container, both plain strings that are empty when
// unset, with a static table naming them.
struct ContainerStatusWaiting {
  std::string Message{};
  std::string Reason{};

  static const oa::Table& Fields() {
    // Both members are strings, so the compiler cannot catch a crossed pair.
    static const oa::Table table("ContainerStatusWaiting", {
                                                               {"message", &ContainerStatusWaiting::Message},
                                                               {"reason", &ContainerStatusWaiting::Reason},
                                                           });
    return table;
  }
  bool operator==(const ContainerStatusWaiting&) const = default;
};

}  // namespace workload_models
