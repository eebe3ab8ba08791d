// The answer of a metrics query.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/metrics_data.h"
#include "api/workload/workload_models/prometheus_metrics_status.h"

namespace workload_models {

using PrometheusMetrics = common_models::PrometheusMetrics<Api>;

}  // namespace workload_models
