// One page of a workload's instances.
#pragma once

#include "api/workload/workload_models/page.h"
#include "api/workload/workload_models/workloadv1_instance.h"

namespace workload_models {

using V1GetWorkloadInstancesResponse = Page<"V1GetWorkloadInstancesResponse", Workloadv1Instance>;

}  // namespace workload_models
