// One series of a vector: its labels and its point.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/data_value.h"

namespace workload_models {

using DataVectorResult = common_models::DataVectorResult<Api>;

}  // namespace workload_models
