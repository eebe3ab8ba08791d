// A detail: the identification of the failed request.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCRequestInfo = status_family::RequestInfo<Api>;

}  // namespace storage_models
