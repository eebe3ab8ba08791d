// The operation DeleteWorkload and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/delete_workload_parameters.h"

namespace workload_client::workloads {

// With Payload void there is no record to read on success, so the aliases below offer NoContent in
// place of OK.
struct DeleteWorkloadOperation : WorkloadOperation {
  static constexpr std::string_view kID = "DeleteWorkload";
  // GetWorkload has the same path, so the method is the only thing that makes this call delete.
  static constexpr std::string_view kMethod = "DELETE";
  // Both params go into the path: StackID "s1" and WorkloadID "w7" give
  // /workload/v1/stacks/s1/workloads/w7.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads/{workload_id}";
  using Params = DeleteWorkloadParams;
  using Payload = void;
};

using DeleteWorkloadReader = common_client::Reader<DeleteWorkloadOperation>;
using DeleteWorkloadNoContent = common_client::NoContent<DeleteWorkloadOperation>;
using DeleteWorkloadUnauthorized = common_client::Unauthorized<DeleteWorkloadOperation>;
using DeleteWorkloadInternalServerError = common_client::InternalServerError<DeleteWorkloadOperation>;
using DeleteWorkloadDefault = common_client::Default<DeleteWorkloadOperation>;

}  // namespace workload_client::workloads
