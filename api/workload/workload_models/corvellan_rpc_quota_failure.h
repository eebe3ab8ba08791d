// A detail: a list of quota violations.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"
#include "api/workload/workload_models/corvellan_rpc_quota_failure_violation.h"

namespace workload_models {

using CorvellanRPCQuotaFailure = status_family::QuotaFailure<Api>;

}  // namespace workload_models
