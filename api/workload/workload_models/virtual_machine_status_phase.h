// The phase of a virtual machine. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Passes itself to oa::Enumeration as template argument, which lets the base reach kName and
// kValues at compile time without virtual calls.
struct VirtualMachineStatusPhase : oa::Enumeration<VirtualMachineStatusPhase> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "VirtualMachineStatusPhase";
  // One JSON array held as text, so an added phase needs its own quotes and a comma.
  static constexpr std::string_view kValues =
      R"(["UNKNOWN", "PENDING", "SCHEDULING", "STARTING", "RUNNING", "STOPPED", "FAILED"])";
};

}  // namespace workload_models
