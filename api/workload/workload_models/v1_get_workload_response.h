// Answer of the workload read operation.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1GetWorkloadResponse = WorkloadEnvelope<"V1GetWorkloadResponse">;

}  // namespace workload_models
