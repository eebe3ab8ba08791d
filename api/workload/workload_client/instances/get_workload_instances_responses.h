// The operation GetWorkloadInstances and its answers: 200 with a V1GetWorkloadInstancesResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/instances/get_workload_instances_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_workload_instances_response.h"

namespace workload_client::instances {

// Describes the listing of a workload's instances for the shared reader and answer templates. Its
// parameters are a paged record of their own, not the InstanceParams used for single instances,
// because a list request names no instance.
struct GetWorkloadInstancesOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetWorkloadInstances";
  static constexpr std::string_view kMethod = "GET";
  // Two of the six names in the parameter table, stack_id and workload_id, fill the path; the four
  // page_request names have no placeholder in it.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances";
  using Params = GetWorkloadInstancesParams;
  using Payload = workload_models::V1GetWorkloadInstancesResponse;
};

using GetWorkloadInstancesReader = common_client::Reader<GetWorkloadInstancesOperation>;
using GetWorkloadInstancesOK = common_client::OK<GetWorkloadInstancesOperation>;
using GetWorkloadInstancesUnauthorized = common_client::Unauthorized<GetWorkloadInstancesOperation>;
using GetWorkloadInstancesInternalServerError =
    common_client::InternalServerError<GetWorkloadInstancesOperation>;
using GetWorkloadInstancesDefault = common_client::Default<GetWorkloadInstancesOperation>;

}  // namespace workload_client::instances
