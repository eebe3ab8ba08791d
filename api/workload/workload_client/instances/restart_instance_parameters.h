// Parameters of RestartInstance, which restarts one instance; sends no body.
#pragma once

#include "api/workload/workload_client/instance_params.h"

namespace workload_client::instances {

using RestartInstanceParams = workload_client::InstanceParams<"RestartInstanceParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline RestartInstanceParams NewRestartInstanceParams() { return RestartInstanceParams::New(); }

}  // namespace workload_client::instances
