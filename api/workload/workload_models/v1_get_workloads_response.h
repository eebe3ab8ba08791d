// One page of the workload list operation's answer.
#pragma once

#include "api/workload/workload_models/page.h"
#include "api/workload/workload_models/v1_workload.h"

namespace workload_models {

using V1GetWorkloadsResponse = Page<"V1GetWorkloadsResponse", V1Workload>;

}  // namespace workload_models
