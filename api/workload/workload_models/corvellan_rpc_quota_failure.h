// A detail: a list of quota violations.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCQuotaFailure = status_family::QuotaFailure<Api>;

}  // namespace workload_models
