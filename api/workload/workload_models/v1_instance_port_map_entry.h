// Ports keyed by port name. An entry whose value is the empty record fails as required under its key.
#pragma once

#include "api/workload/workload_models/v1_instance_port.h"

namespace workload_models {

struct V1InstancePortMapEntry : oa::Map<V1InstancePort> {
  using Map::Map;
};

}  // namespace workload_models
