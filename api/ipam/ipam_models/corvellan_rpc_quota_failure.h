// A detail: a list of quota violations.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"
#include "api/ipam/ipam_models/corvellan_rpc_quota_failure_violation.h"

namespace ipam_models {

using CorvellanRPCQuotaFailure = status_family::QuotaFailure<Api>;

}  // namespace ipam_models
