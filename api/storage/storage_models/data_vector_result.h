// One series of a vector: its labels and its point.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/data_value.h"

namespace storage_models {

using DataVectorResult = common_models::DataVectorResult<Api>;

}  // namespace storage_models
