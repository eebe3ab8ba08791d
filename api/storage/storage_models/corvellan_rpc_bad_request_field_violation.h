// One offending field of a bad request.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCBadRequestFieldViolation = status_family::BadRequestFieldViolation<Api>;

}  // namespace storage_models
