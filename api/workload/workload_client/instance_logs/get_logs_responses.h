// The operation GetLogs and its answers: 200 with a V1LogChunk; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/instance_logs/get_logs_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_log_chunk.h"

namespace workload_client::instance_logs {

// Binds the log read's method, path, parameters and payload into one type. The shared reader and
// answer templates are instantiated with it below, so they need no code of their own for this
// operation.
struct GetLogsOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetLogs";
  static constexpr std::string_view kMethod = "GET";
  // Only stack_id, workload_id and instance_name fill the path. The other eight names in the
  // GetLogsParams table, such as tail_lines, have no placeholder here.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/logs";
  using Params = GetLogsParams;
  using Payload = workload_models::V1LogChunk;
};

using GetLogsReader = common_client::Reader<GetLogsOperation>;
using GetLogsOK = common_client::OK<GetLogsOperation>;
using GetLogsUnauthorized = common_client::Unauthorized<GetLogsOperation>;
using GetLogsInternalServerError = common_client::InternalServerError<GetLogsOperation>;
using GetLogsDefault = common_client::Default<GetLogsOperation>;

}  // namespace workload_client::instance_logs
