// A reference to another resource by type and name.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1TypedResourceReference {
  std::string Name{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1TypedResourceReference", {
                                                                 {"name", &V1TypedResourceReference::Name},
                                                                 {"type", &V1TypedResourceReference::Type},
                                                             });
    return table;
  }
  bool operator==(const V1TypedResourceReference&) const = default;
};

}  // namespace workload_models
