// The operation RestartInstance and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/instances/restart_instance_parameters.h"
#include "api/workload/workload_client/workload_operation.h"

namespace workload_client::instances {

// Describes the restart operation for the shared templates. Its payload type is void, and the
// success alias below is therefore built from NoContent, where the reading operations use OK.
struct RestartInstanceOperation : WorkloadOperation {
  static constexpr std::string_view kID = "RestartInstance";
  // HTTP does not treat POST as idempotent, so a repeated request may restart the instance again.
  static constexpr std::string_view kMethod = "POST";
  // The placeholders match the InstanceParams table; the fixed suffix /power/restart names the
  // action.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/power/restart";
  using Params = RestartInstanceParams;
  using Payload = void;
};

using RestartInstanceReader = common_client::Reader<RestartInstanceOperation>;
using RestartInstanceNoContent = common_client::NoContent<RestartInstanceOperation>;
using RestartInstanceUnauthorized = common_client::Unauthorized<RestartInstanceOperation>;
using RestartInstanceInternalServerError = common_client::InternalServerError<RestartInstanceOperation>;
using RestartInstanceDefault = common_client::Default<RestartInstanceOperation>;

}  // namespace workload_client::instances
