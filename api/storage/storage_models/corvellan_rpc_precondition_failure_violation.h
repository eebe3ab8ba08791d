// One precondition violation.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCPreconditionFailureViolation = status_family::PreconditionFailureViolation<Api>;

}  // namespace storage_models
