// A metrics result with one point per series.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/data_vector_result.h"

namespace workload_models {

using DataVector = common_models::DataVector<Api>;

}  // namespace workload_models
