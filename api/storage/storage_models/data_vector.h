// A metrics result with one point per series.
#pragma once

#include "api/common_models/metrics.h"
#include "api/storage/storage_models/data_vector_result.h"

namespace storage_models {

using DataVector = common_models::DataVector<Api>;

}  // namespace storage_models
