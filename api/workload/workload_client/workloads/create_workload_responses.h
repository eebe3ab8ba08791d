// The operation CreateWorkload and its answers: 200 with a V1CreateWorkloadResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/create_workload_parameters.h"
#include "api/workload/workload_models/v1_create_workload_response.h"

namespace workload_client::workloads {

// The params carry a body and the stack but no workload ID, unlike those of GetWorkload and
// DeleteWorkload.
struct CreateWorkloadOperation : WorkloadOperation {
  static constexpr std::string_view kID = "CreateWorkload";
  // POST is not idempotent in HTTP, so repeating a call whose answer was lost may create a second
  // workload.
  static constexpr std::string_view kMethod = "POST";
  // The path names the collection, as in /workload/v1/stacks/s1/workloads. The placeholder matches
  // the "stack_id" entry of CreateWorkloadParams::Table, and the two must be renamed together.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads";
  using Params = CreateWorkloadParams;
  using Payload = workload_models::V1CreateWorkloadResponse;
};

using CreateWorkloadReader = common_client::Reader<CreateWorkloadOperation>;
using CreateWorkloadOK = common_client::OK<CreateWorkloadOperation>;
using CreateWorkloadUnauthorized = common_client::Unauthorized<CreateWorkloadOperation>;
using CreateWorkloadInternalServerError = common_client::InternalServerError<CreateWorkloadOperation>;
using CreateWorkloadDefault = common_client::Default<CreateWorkloadOperation>;

}  // namespace workload_client::workloads
