// Whether a metrics query succeeded. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct PrometheusMetricsStatus : oa::Enumeration<PrometheusMetricsStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "PrometheusMetricsStatus";
  static constexpr std::string_view kValues = R"(["SUCCESS", "ERROR"])";
};

}  // namespace workload_models
