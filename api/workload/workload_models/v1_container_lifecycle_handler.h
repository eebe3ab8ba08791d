// One lifecycle action.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_exec_action.h"
#include "api/workload/workload_models/v1_http_get_action.h"
#include "api/workload/workload_models/v1_tcp_socket_action.h"

namespace workload_models {

// Holds one lifecycle action as a command, an HTTP request or a TCP connection, each in its own
// optional, with a static table naming the three.
struct V1ContainerLifecycleHandler {
  // The kind of action shows only in which optional is filled; no tag records it, and the type
  // allows none or several.
  std::optional<V1ExecAction> Exec{};
  std::optional<V1HTTPGetAction> HTTPGet{};
  std::optional<V1TCPSocketAction> TCPSocket{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ContainerLifecycleHandler",
                                 {
                                     {"exec", &V1ContainerLifecycleHandler::Exec},
                                     {"httpGet", &V1ContainerLifecycleHandler::HTTPGet},
                                     {"tcpSocket", &V1ContainerLifecycleHandler::TCPSocket},
                                 });
    return table;
  }
  bool operator==(const V1ContainerLifecycleHandler&) const = default;
};

}  // namespace workload_models
