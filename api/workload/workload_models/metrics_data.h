// A metrics result, as a matrix, as a vector, or both.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/data_matrix.h"
#include "api/workload/workload_models/data_vector.h"

namespace workload_models {

using MetricsData = common_models::MetricsData<Api>;

}  // namespace workload_models
