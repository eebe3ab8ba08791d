// The state of a workload as the API reports it. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1WorkloadStatus : oa::Enumeration<V1WorkloadStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1WorkloadStatus";
  static constexpr std::string_view kValues = R"(["ACTIVE", "SUSPENDED", "BILLING_SUSPENDED", "INACTIVE"])";
};

}  // namespace workload_models
