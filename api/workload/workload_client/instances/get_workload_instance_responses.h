// The operation GetWorkloadInstance and its answers: 200 with a V1GetWorkloadInstanceResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/instances/get_workload_instance_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_workload_instance_response.h"

namespace workload_client::instances {

// Describes the reading of a single instance through constants and type names that the shared
// templates pick up at compile time. The aliases below give the resulting reader and answers names
// specific to this operation.
struct GetWorkloadInstanceOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetWorkloadInstance";
  static constexpr std::string_view kMethod = "GET";
  // This is the path of the instance list followed by the instance name: stack "s1", workload "w1"
  // and instance "i0" give /workload/v1/stacks/s1/workloads/w1/instances/i0. The placeholders must
  // keep the spelling used in the InstanceParams table.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}";
  using Params = GetWorkloadInstanceParams;
  using Payload = workload_models::V1GetWorkloadInstanceResponse;
};

using GetWorkloadInstanceReader = common_client::Reader<GetWorkloadInstanceOperation>;
using GetWorkloadInstanceOK = common_client::OK<GetWorkloadInstanceOperation>;
using GetWorkloadInstanceUnauthorized = common_client::Unauthorized<GetWorkloadInstanceOperation>;
using GetWorkloadInstanceInternalServerError =
    common_client::InternalServerError<GetWorkloadInstanceOperation>;
using GetWorkloadInstanceDefault = common_client::Default<GetWorkloadInstanceOperation>;

}  // namespace workload_client::instances
