// One point: a Unix time and a value, both as text.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/api.h"

namespace storage_models {

using DataValue = common_models::DataValue<Api>;

}  // namespace storage_models
