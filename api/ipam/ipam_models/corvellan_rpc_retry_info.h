// A detail: a retry delay.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCRetryInfo = status_family::RetryInfo<Api>;

}  // namespace ipam_models
