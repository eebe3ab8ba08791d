// A detail: a retry delay.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCRetryInfo = status_family::RetryInfo<Api>;

}  // namespace workload_models
