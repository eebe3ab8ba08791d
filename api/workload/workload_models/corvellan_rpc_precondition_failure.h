// A detail: a list of precondition violations.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"
#include "api/workload/workload_models/corvellan_rpc_precondition_failure_violation.h"

namespace workload_models {

using CorvellanRPCPreconditionFailure = status_family::PreconditionFailure<Api>;

}  // namespace workload_models
