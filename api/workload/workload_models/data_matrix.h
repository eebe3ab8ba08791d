// A metrics result with many samples per series.
#pragma once

#include "api/workload/workload_models/data_matrix_result.h"

namespace workload_models {

struct DataMatrix {
  oa::List<DataMatrixResult> Results{};

  static const oa::Table& Fields() {
    static const oa::Table table("DataMatrix", {
                                                   {"results", &DataMatrix::Results},
                                               });
    return table;
  }
  bool operator==(const DataMatrix&) const = default;
};

}  // namespace workload_models
