// Body of the workload create operation.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1CreateWorkloadRequest = WorkloadEnvelope<"V1CreateWorkloadRequest">;

}  // namespace workload_models
