// Environment variables keyed by name. An entry whose value is the empty record fails as required under its
// key.
#pragma once

#include "api/workload/workload_models/v1_environment_variable.h"

namespace workload_models {

struct V1EnvironmentVariableMapEntry : oa::Map<V1EnvironmentVariable> {
  using Map::Map;
};

}  // namespace workload_models
