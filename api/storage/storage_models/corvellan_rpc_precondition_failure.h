// A detail: a list of precondition violations.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"
#include "api/storage/storage_models/corvellan_rpc_precondition_failure_violation.h"

namespace storage_models {

using CorvellanRPCPreconditionFailure = status_family::PreconditionFailure<Api>;

}  // namespace storage_models
