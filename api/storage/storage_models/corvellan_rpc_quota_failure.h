// A detail: a list of quota violations.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"
#include "api/storage/storage_models/corvellan_rpc_quota_failure_violation.h"

namespace storage_models {

using CorvellanRPCQuotaFailure = status_family::QuotaFailure<Api>;

}  // namespace storage_models
