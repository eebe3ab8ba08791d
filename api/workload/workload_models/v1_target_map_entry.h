// Deployment targets keyed by target name. An entry whose value is the empty record fails as required under
// its key.
#pragma once

#include "api/workload/workload_models/v1_target.h"

namespace workload_models {

struct V1TargetMapEntry : oa::Map<V1Target> {
  using Map::Map;
};

}  // namespace workload_models
