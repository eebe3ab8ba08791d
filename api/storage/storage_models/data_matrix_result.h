// One series of a matrix: its labels and points.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/data_value.h"

namespace storage_models {

using DataMatrixResult = common_models::DataMatrixResult<Api>;

}  // namespace storage_models
