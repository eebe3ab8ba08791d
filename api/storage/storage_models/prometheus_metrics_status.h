// Whether a metrics query succeeded. Case-sensitive.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/api.h"

namespace storage_models {

using PrometheusMetricsStatus = common_models::PrometheusMetricsStatus<Api>;

}  // namespace storage_models
