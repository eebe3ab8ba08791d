// One offending field of a bad request.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCBadRequestFieldViolation = status_family::BadRequestFieldViolation<Api>;

}  // namespace ipam_models
