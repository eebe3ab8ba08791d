// A map type from text keys to text values (labels, annotations, resource amounts, probe headers); written as
// a JSON object with its members in byte order of their keys. It has no checks.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1StringMapEntry : oa::Map<std::string> {
  using Map::Map;
};

}  // namespace workload_models
