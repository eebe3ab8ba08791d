// Whether a metrics query succeeded. Case-sensitive.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/api.h"

namespace workload_models {

using PrometheusMetricsStatus = common_models::PrometheusMetricsStatus<Api>;

}  // namespace workload_models
