// The operation UpdateWorkload and its answers: 200 with a V1UpdateWorkloadResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_client/workloads/update_workload_parameters.h"
#include "api/workload/workload_models/v1_update_workload_response.h"

namespace workload_client::workloads {

// Gives the patch call its compile-time description, from which the aliases below derive a reader
// and one type per kind of answer. Because the answers are templates over this struct, those of
// UpdateWorkload and PutWorkload are unrelated types, even for the same status.
struct UpdateWorkloadOperation : WorkloadOperation {
  static constexpr std::string_view kID = "UpdateWorkload";
  static constexpr std::string_view kMethod = "PATCH";
  // Both placeholders have an entry of the same name in UpdateWorkloadParams::Table; renaming one
  // side alone would break the match.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/workloads/{workload_id}";
  using Params = UpdateWorkloadParams;
  using Payload = workload_models::V1UpdateWorkloadResponse;
};

using UpdateWorkloadReader = common_client::Reader<UpdateWorkloadOperation>;
using UpdateWorkloadOK = common_client::OK<UpdateWorkloadOperation>;
using UpdateWorkloadUnauthorized = common_client::Unauthorized<UpdateWorkloadOperation>;
using UpdateWorkloadInternalServerError = common_client::InternalServerError<UpdateWorkloadOperation>;
using UpdateWorkloadDefault = common_client::Default<UpdateWorkloadOperation>;

}  // namespace workload_client::workloads
