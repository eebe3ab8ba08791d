// One kernel parameter.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Carries a kernel parameter as two texts, so a numeric setting is compared by its characters:
// "1024" and "01024" are different values to operator==.
struct V1Sysctl {
  std::string Name{};
  std::string Value{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Sysctl", {
                                                 {"name", &V1Sysctl::Name},
                                                 {"value", &V1Sysctl::Value},
                                             });
    return table;
  }
  bool operator==(const V1Sysctl&) const = default;
};

}  // namespace workload_models
