// A terminated container: its exit and when it ran.
#pragma once

#include <cstdint>
#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Records how a container ended, as an exit code with texts and two times, and names those fields
// in a static table for generic code.
struct ContainerStatusTerminated {
  // Starts at 0, so a record without an exit code reads the same as one whose container exited
  // with 0.
  std::int32_t ExitCode{};
  oa::DateTime FinishedAt{};
  std::string Message{};
  std::string Reason{};
  oa::DateTime StartedAt{};

  static const oa::Table& Fields() {
    // StartedAt and FinishedAt share a type, so swapping their pointers would still compile.
    static const oa::Table table("ContainerStatusTerminated",
                                 {
                                     {"exitCode", &ContainerStatusTerminated::ExitCode},
                                     {"finishedAt", &ContainerStatusTerminated::FinishedAt},
                                     {"message", &ContainerStatusTerminated::Message},
                                     {"reason", &ContainerStatusTerminated::Reason},
                                     {"startedAt", &ContainerStatusTerminated::StartedAt},
                                 });
    return table;
  }
  bool operator==(const ContainerStatusTerminated&) const = default;
};

}  // namespace workload_models
