// A detail: the request was malformed; names the offending fields.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCBadRequest = status_family::BadRequest<Api>;

}  // namespace storage_models
