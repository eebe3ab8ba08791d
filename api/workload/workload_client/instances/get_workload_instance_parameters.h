// Parameters of GetWorkloadInstance, which reads one instance of a workload.
#pragma once

#include "api/workload/workload_client/instance_params.h"

namespace workload_client::instances {

using GetWorkloadInstanceParams = workload_client::InstanceParams<"GetWorkloadInstanceParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadInstanceParams NewGetWorkloadInstanceParams() { return GetWorkloadInstanceParams::New(); }

}  // namespace workload_client::instances
