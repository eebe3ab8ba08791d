// The operation DeleteOperation and its answer: 204 without a body. It documents no error answers: every
// other status is the runtime's API error, and the body is not read.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/operations/delete_operation_parameters.h"

namespace ipam_client::operations {

struct DeleteOperationOperation {
  static constexpr std::string_view kID = "DeleteOperation";
  static constexpr std::string_view kMethod = "DELETE";
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/operations/{operation_name}";
  using Params = DeleteOperationParams;
  using Payload = void;
};

using DeleteOperationReader = common_client::Reader<DeleteOperationOperation>;
using DeleteOperationNoContent = common_client::NoContent<DeleteOperationOperation>;

}  // namespace ipam_client::operations
