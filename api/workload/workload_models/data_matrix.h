// A metrics result with many points per series.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/data_matrix_result.h"

namespace workload_models {

using DataMatrix = common_models::DataMatrix<Api>;

}  // namespace workload_models
