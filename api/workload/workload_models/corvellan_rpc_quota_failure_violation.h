// One quota violation.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCQuotaFailureViolation = status_family::QuotaFailureViolation<Api>;

}  // namespace workload_models
