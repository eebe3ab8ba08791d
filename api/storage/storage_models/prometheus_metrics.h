// The answer of a metrics query.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/metrics_data.h"
#include "api/storage/storage_models/prometheus_metrics_status.h"

namespace storage_models {

using PrometheusMetrics = common_models::PrometheusMetrics<Api>;

}  // namespace storage_models
