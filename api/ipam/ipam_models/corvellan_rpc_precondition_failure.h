// A detail: a list of precondition violations.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCPreconditionFailure = status_family::PreconditionFailure<Api>;

}  // namespace ipam_models
