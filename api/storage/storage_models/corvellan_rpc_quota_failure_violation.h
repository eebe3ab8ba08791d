// One quota violation.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCQuotaFailureViolation = status_family::QuotaFailureViolation<Api>;

}  // namespace storage_models
