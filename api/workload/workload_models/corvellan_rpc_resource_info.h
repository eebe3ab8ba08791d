// A detail: the resource concerned.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCResourceInfo = status_family::ResourceInfo<Api>;

}  // namespace workload_models
