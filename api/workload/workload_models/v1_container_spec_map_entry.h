// Containers keyed by container name. An entry whose value is the empty record fails as required under its
// key.
#pragma once

#include "api/workload/workload_models/v1_container_spec.h"

namespace workload_models {

struct V1ContainerSpecMapEntry : oa::Map<V1ContainerSpec> {
  using Map::Map;
};

}  // namespace workload_models
