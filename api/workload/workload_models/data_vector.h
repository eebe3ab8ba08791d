// A metrics result with one sample per series.
#pragma once

#include "api/workload/workload_models/data_vector_result.h"

namespace workload_models {

struct DataVector {
  oa::List<DataVectorResult> Results{};

  static const oa::Table& Fields() {
    static const oa::Table table("DataVector", {
                                                   {"results", &DataVector::Results},
                                               });
    return table;
  }
  bool operator==(const DataVector&) const = default;
};

}  // namespace workload_models
