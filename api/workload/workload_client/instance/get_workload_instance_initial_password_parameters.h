// Parameters of GetWorkloadInstanceInitialPassword, which reads the initial password of an instance.
#pragma once

#include "api/workload/workload_client/instance_params.h"

namespace workload_client::instance {

using GetWorkloadInstanceInitialPasswordParams =
    workload_client::InstanceParams<"GetWorkloadInstanceInitialPasswordParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadInstanceInitialPasswordParams NewGetWorkloadInstanceInitialPasswordParams() {
  return GetWorkloadInstanceInitialPasswordParams::New();
}

}  // namespace workload_client::instance
