// One quota violation.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCQuotaFailureViolation = status_family::QuotaFailureViolation<Api>;

}  // namespace ipam_models
