// The operation GetWorkloadInstanceInitialPassword and its answers: 200 with a
// V1GetWorkloadInstanceInitialPasswordResponse; 401, 500 and every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/instance/get_workload_instance_initial_password_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_workload_instance_initial_password_response.h"

namespace workload_client::instance {

// Describes the password reading operation as compile-time constants plus its parameter and
// payload types. The shared reader and answer templates take the struct as their argument, which
// makes each alias below a type of this operation alone, distinct from the aliases of other
// operations.
struct GetWorkloadInstanceInitialPasswordOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetWorkloadInstanceInitialPassword";
  static constexpr std::string_view kMethod = "GET";
  // The three placeholders are spelled exactly like the names in the InstanceParams table, so a
  // rename has to be made in both places. With stack "s1", workload "w1" and instance "i0" the
  // path reads /workload/v1/stacks/s1/workloads/w1/instances/i0/passwords/initial.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/passwords/initial";
  using Params = GetWorkloadInstanceInitialPasswordParams;
  using Payload = workload_models::V1GetWorkloadInstanceInitialPasswordResponse;
};

using GetWorkloadInstanceInitialPasswordReader =
    common_client::Reader<GetWorkloadInstanceInitialPasswordOperation>;
using GetWorkloadInstanceInitialPasswordOK = common_client::OK<GetWorkloadInstanceInitialPasswordOperation>;
using GetWorkloadInstanceInitialPasswordUnauthorized =
    common_client::Unauthorized<GetWorkloadInstanceInitialPasswordOperation>;
using GetWorkloadInstanceInitialPasswordInternalServerError =
    common_client::InternalServerError<GetWorkloadInstanceInitialPasswordOperation>;
using GetWorkloadInstanceInitialPasswordDefault =
    common_client::Default<GetWorkloadInstanceInitialPasswordOperation>;

}  // namespace workload_client::instance
