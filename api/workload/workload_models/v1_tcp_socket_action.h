// A TCP connection to a port.
#pragma once

#include <cstdint>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Names the port of a TCP check as a signed 32-bit number starting at 0; the type sets no range,
// so it can hold 70000 as well as 8080.
struct V1TCPSocketAction {
  std::int32_t Port{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1TCPSocketAction", {
                                                          {"port", &V1TCPSocketAction::Port},
                                                      });
    return table;
  }
  bool operator==(const V1TCPSocketAction&) const = default;
};

}  // namespace workload_models
