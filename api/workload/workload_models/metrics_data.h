// A metrics result, as a matrix or as a vector.
#pragma once

#include <optional>

#include "api/workload/workload_models/data_matrix.h"
#include "api/workload/workload_models/data_vector.h"

namespace workload_models {

struct MetricsData {
  std::optional<DataMatrix> Matrix{};
  std::optional<DataVector> Vector{};

  static const oa::Table& Fields() {
    static const oa::Table table("MetricsData", {
                                                    {"matrix", &MetricsData::Matrix},
                                                    {"vector", &MetricsData::Vector},
                                                });
    return table;
  }
  bool operator==(const MetricsData&) const = default;
};

}  // namespace workload_models
