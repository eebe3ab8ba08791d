// Answer of the workload create operation: the workload with its assigned id.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1CreateWorkloadResponse = WorkloadEnvelope<"V1CreateWorkloadResponse">;

}  // namespace workload_models
