// Answer of the workload update operation.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1UpdateWorkloadResponse = WorkloadEnvelope<"V1UpdateWorkloadResponse">;

}  // namespace workload_models
