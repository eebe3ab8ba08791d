// The operation GetWorkload and its answers: 200 with a V1GetWorkloadResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/get_workload_parameters.h"
#include "api/workload/workload_models/v1_get_workload_response.h"

namespace workload_client::workloads {

// Serves as the template argument that ties the params, the payload and the inherited Status
// together for the Reader and the answers below. It has only static members and types, so no call
// leaves state in it.
struct GetWorkloadOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetWorkload";
  static constexpr std::string_view kMethod = "GET";
  // The placeholders are the two entries of GetWorkloadParams::Table, so nothing is left to send
  // outside the path. Both strings start out empty, and the caller has to set them to name a
  // workload.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads/{workload_id}";
  using Params = GetWorkloadParams;
  using Payload = workload_models::V1GetWorkloadResponse;
};

using GetWorkloadReader = common_client::Reader<GetWorkloadOperation>;
using GetWorkloadOK = common_client::OK<GetWorkloadOperation>;
using GetWorkloadUnauthorized = common_client::Unauthorized<GetWorkloadOperation>;
using GetWorkloadInternalServerError = common_client::InternalServerError<GetWorkloadOperation>;
using GetWorkloadDefault = common_client::Default<GetWorkloadOperation>;

}  // namespace workload_client::workloads
