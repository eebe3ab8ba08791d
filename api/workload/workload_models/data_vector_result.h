// One series of a vector: its labels and its sample.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/workload/workload_models/data_value.h"

namespace workload_models {

struct DataVectorResult {
  // the series' labels; a plain map without checks
  std::optional<std::map<std::string, std::string>> Metric{};
  std::optional<DataValue> Value{};

  static const oa::Table& Fields() {
    static const oa::Table table("DataVectorResult", {
                                                         {"metric", &DataVectorResult::Metric},
                                                         {"value", &DataVectorResult::Value},
                                                     });
    return table;
  }
  bool operator==(const DataVectorResult&) const = default;
};

}  // namespace workload_models
