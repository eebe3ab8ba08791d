// The state of one virtual machine of an instance.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/virtual_machine_status_phase.h"

namespace workload_models {

// Reports a virtual machine's phase together with its name and two free texts, message and reason,
// which are empty until filled. The phase is typed by VirtualMachineStatusPhase, while the texts
// have no fixed set of values here.
struct V1VirtualMachineStatus {
  std::string Message{};
  std::string Name{};
  // An unset phase is not the same as the listed value "UNKNOWN": the first is an empty optional,
  // the second a present value.
  std::optional<VirtualMachineStatusPhase> Phase{};
  std::string Reason{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1VirtualMachineStatus", {
                                                               {"message", &V1VirtualMachineStatus::Message},
                                                               {"name", &V1VirtualMachineStatus::Name},
                                                               {"phase", &V1VirtualMachineStatus::Phase},
                                                               {"reason", &V1VirtualMachineStatus::Reason},
                                                           });
    return table;
  }
  bool operator==(const V1VirtualMachineStatus&) const = default;
};

}  // namespace workload_models
