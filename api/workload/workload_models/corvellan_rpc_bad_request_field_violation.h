// One offending field of a bad request.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCBadRequestFieldViolation = status_family::BadRequestFieldViolation<Api>;

}  // namespace workload_models
