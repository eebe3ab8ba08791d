// A detail: the identification of the failed request.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCRequestInfo = status_family::RequestInfo<Api>;

}  // namespace ipam_models
