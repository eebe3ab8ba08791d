// A detail: the identification of the failed request.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCRequestInfo = status_family::RequestInfo<Api>;

}  // namespace workload_models
