// Body of the workload update operation: the values to change.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1UpdateWorkloadRequest = WorkloadEnvelope<"V1UpdateWorkloadRequest">;

}  // namespace workload_models
