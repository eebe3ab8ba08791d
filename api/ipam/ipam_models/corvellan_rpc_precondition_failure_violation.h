// One precondition violation.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCPreconditionFailureViolation = status_family::PreconditionFailureViolation<Api>;

}  // namespace ipam_models
