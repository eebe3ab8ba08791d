// A metrics result with many points per series.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/data_matrix_result.h"

namespace storage_models {

using DataMatrix = common_models::DataMatrix<Api>;

}  // namespace storage_models
