// Answer of the workload replace operation.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1PutWorkloadResponse = WorkloadEnvelope<"V1PutWorkloadResponse">;

}  // namespace workload_models
