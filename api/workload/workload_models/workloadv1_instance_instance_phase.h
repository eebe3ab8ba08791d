// The phase of a workload instance. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Gives oa::Enumeration the name and the permitted phases of an instance through its static
// members.
struct Workloadv1InstanceInstancePhase : oa::Enumeration<Workloadv1InstanceInstancePhase> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "Workloadv1InstanceInstancePhase";
  // Two adjacent literals join into one array; the first ends with a comma and a space, so
  // "SCHEDULING" follows "COMPLETED" correctly.
  static constexpr std::string_view kValues =
      R"(["INSTANCE_PHASE_UNSPECIFIED", "STARTING", "RUNNING", "FAILED", "COMPLETED", )"
      R"("SCHEDULING", "STOPPED", "DELETING"])";
};

}  // namespace workload_models
