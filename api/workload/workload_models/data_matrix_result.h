// One series of a matrix: its labels and samples.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/workload/workload_models/data_value.h"

namespace workload_models {

struct DataMatrixResult {
  // the series' labels; a plain map without checks
  std::optional<std::map<std::string, std::string>> Metric{};
  oa::List<DataValue> Values{};

  static const oa::Table& Fields() {
    static const oa::Table table("DataMatrixResult", {
                                                         {"metric", &DataMatrixResult::Metric},
                                                         {"values", &DataMatrixResult::Values},
                                                     });
    return table;
  }
  bool operator==(const DataMatrixResult&) const = default;
};

}  // namespace workload_models
