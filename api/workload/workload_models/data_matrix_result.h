// One series of a matrix: its labels and points.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/data_value.h"

namespace workload_models {

using DataMatrixResult = common_models::DataMatrixResult<Api>;

}  // namespace workload_models
