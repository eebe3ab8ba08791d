// A detail: a retry delay.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCRetryInfo = status_family::RetryInfo<Api>;

}  // namespace storage_models
