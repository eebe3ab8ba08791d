// The operation GetWorkloads and its answers: 200 with a V1GetWorkloadsResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/get_workloads_parameters.h"
#include "api/workload/workload_models/v1_get_workloads_response.h"

namespace workload_client::workloads {

// Describes the list call entirely at compile time: constants for the id, method and path, plus
// the types of its parameters and payload, with no state per instance. The aliases below pass this
// struct to the shared reader and answer templates, so the reader and its answer types cannot
// disagree about which operation they serve.
struct GetWorkloadsOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetWorkloads";
  static constexpr std::string_view kMethod = "GET";
  // Only the stack is named, since the call addresses the whole collection.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads";
  using Params = GetWorkloadsParams;
  using Payload = workload_models::V1GetWorkloadsResponse;
};

using GetWorkloadsReader = common_client::Reader<GetWorkloadsOperation>;
using GetWorkloadsOK = common_client::OK<GetWorkloadsOperation>;
using GetWorkloadsUnauthorized = common_client::Unauthorized<GetWorkloadsOperation>;
using GetWorkloadsInternalServerError = common_client::InternalServerError<GetWorkloadsOperation>;
using GetWorkloadsDefault = common_client::Default<GetWorkloadsOperation>;

}  // namespace workload_client::workloads
