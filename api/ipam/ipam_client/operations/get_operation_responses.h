// The operation GetOperation and its answer: 200 with a V1Operation. It documents no error answers: every
// other status is the runtime's API error, and the body is not read.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/operations/get_operation_parameters.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::operations {

struct GetOperationOperation {
  static constexpr std::string_view kID = "GetOperation";
  static constexpr std::string_view kMethod = "GET";
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/operations/{operation_name}";
  using Params = GetOperationParams;
  using Payload = ipam_models::V1Operation;
};

using GetOperationReader = common_client::Reader<GetOperationOperation>;
using GetOperationOK = common_client::OK<GetOperationOperation>;

}  // namespace ipam_client::operations
