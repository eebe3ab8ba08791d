// One precondition violation.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCPreconditionFailureViolation = status_family::PreconditionFailureViolation<Api>;

}  // namespace workload_models
