// The state of one container or init container of an instance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/workload/workload_models/container_status_running.h"
#include "api/workload/workload_models/container_status_terminated.h"
#include "api/workload/workload_models/container_status_waiting.h"
#include "api/workload/workload_models/v1_container_status_container_phase.h"

namespace workload_models {

// Holds the reported state of one container as a plain value and ties each member to its key
// through the table that Fields returns. Running, Terminated and Waiting are three independent
// optionals, so the type itself allows none or several of them to be set; a reader has to test
// each one.
struct V1ContainerStatus {
  std::string ContainerID{};
  oa::DateTime FinishedAt{};
  std::string Name{};
  // An empty optional is not the same as a present CONTAINER_PHASE_UNSPECIFIED, and the two
  // compare unequal.
  std::optional<V1ContainerStatusContainerPhase> Phase{};
  bool Ready{};
  // A plain integer has no absent state, so a count that was never supplied and a count of zero
  // both read as 0.
  std::int32_t RestartCount{};
  std::optional<ContainerStatusRunning> Running{};
  oa::DateTime StartedAt{};
  std::optional<ContainerStatusTerminated> Terminated{};
  std::optional<ContainerStatusWaiting> Waiting{};

  static const oa::Table& Fields() {
    // Built once, on the first call; C++ makes concurrent first callers wait for it. A member
    // without a row here still counts in operator== but has no key.
    static const oa::Table table("V1ContainerStatus", {
                                                          {"containerId", &V1ContainerStatus::ContainerID},
                                                          {"finishedAt", &V1ContainerStatus::FinishedAt},
                                                          {"name", &V1ContainerStatus::Name},
                                                          {"phase", &V1ContainerStatus::Phase},
                                                          {"ready", &V1ContainerStatus::Ready},
                                                          {"restartCount", &V1ContainerStatus::RestartCount},
                                                          {"running", &V1ContainerStatus::Running},
                                                          {"startedAt", &V1ContainerStatus::StartedAt},
                                                          {"terminated", &V1ContainerStatus::Terminated},
                                                          {"waiting", &V1ContainerStatus::Waiting},
                                                      });
    return table;
  }
  bool operator==(const V1ContainerStatus&) const = default;
};

}  // namespace workload_models
