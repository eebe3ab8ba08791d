// A detail: a list of precondition violations.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"
#include "api/ipam/ipam_models/corvellan_rpc_precondition_failure_violation.h"

namespace ipam_models {

using CorvellanRPCPreconditionFailure = status_family::PreconditionFailure<Api>;

}  // namespace ipam_models
