// Body of the workload replace operation: the whole workload.
#pragma once

#include "api/workload/workload_models/workload_envelope.h"

namespace workload_models {

using V1PutWorkloadRequest = WorkloadEnvelope<"V1PutWorkloadRequest">;

}  // namespace workload_models
