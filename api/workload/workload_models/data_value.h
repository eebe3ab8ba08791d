// One point: a Unix time and a value, both as text.
#pragma once

#include "api/common_models/metrics.h"
#include "api/workload/workload_models/api.h"

namespace workload_models {

using DataValue = common_models::DataValue<Api>;

}  // namespace workload_models
