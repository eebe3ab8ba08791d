// A detail: a list of precondition violations.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCPreconditionFailure = status_family::PreconditionFailure<Api>;

}  // namespace storage_models
