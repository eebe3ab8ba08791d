// The operation PutWorkload and its answers: 200 with a V1PutWorkloadResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/put_workload_parameters.h"
#include "api/workload/workload_models/v1_put_workload_response.h"

namespace workload_client::workloads {

// Ties the replace call's id, method and path to its parameter and payload types, all fixed at
// compile time. The aliases below hand this one description to the shared reader and to the answer
// templates, so a change here reaches all of them.
struct PutWorkloadOperation : WorkloadOperation {
  static constexpr std::string_view kID = "PutWorkload";
  // UpdateWorkload has the same path pattern, so the method is what separates replacing a workload
  // from patching it.
  static constexpr std::string_view kMethod = "PUT";
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads/{workload_id}";
  using Params = PutWorkloadParams;
  using Payload = workload_models::V1PutWorkloadResponse;
};

using PutWorkloadReader = common_client::Reader<PutWorkloadOperation>;
using PutWorkloadOK = common_client::OK<PutWorkloadOperation>;
using PutWorkloadUnauthorized = common_client::Unauthorized<PutWorkloadOperation>;
using PutWorkloadInternalServerError = common_client::InternalServerError<PutWorkloadOperation>;
using PutWorkloadDefault = common_client::Default<PutWorkloadOperation>;

}  // namespace workload_client::workloads
