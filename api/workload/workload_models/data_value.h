// One sample: a Unix time and a value, both as text.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct DataValue {
  std::string UnixTime{};
  std::string Value{};

  static const oa::Table& Fields() {
    static const oa::Table table("DataValue", {
                                                  {"unixTime", &DataValue::UnixTime},
                                                  {"value", &DataValue::Value},
                                              });
    return table;
  }
  bool operator==(const DataValue&) const = default;
};

}  // namespace workload_models
