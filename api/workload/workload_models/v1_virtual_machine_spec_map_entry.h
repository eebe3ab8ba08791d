// Virtual machines keyed by name. An entry whose value is the empty record fails as required under its key.
#pragma once

#include "api/workload/workload_models/v1_virtual_machine_spec.h"

namespace workload_models {

struct V1VirtualMachineSpecMapEntry : oa::Map<V1VirtualMachineSpec> {
  using Map::Map;
};

}  // namespace workload_models
