// The operation GetMetrics and its answers: 200 with a PrometheusMetrics; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/metrics/get_metrics_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/prometheus_metrics.h"

namespace workload_client::metrics {

// Describes the metrics query as constants and types for the shared reader and answer templates,
// which the aliases below instantiate. Its payload is a metrics model, not a response record named
// after the operation.
struct GetMetricsOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetMetrics";
  static constexpr std::string_view kMethod = "GET";
  // Only the stack is part of the path. The workload and the instance are optional parameters, so
  // they have no placeholder and a query can cover the stack without naming either.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/metrics";
  using Params = GetMetricsParams;
  using Payload = workload_models::PrometheusMetrics;
};

using GetMetricsReader = common_client::Reader<GetMetricsOperation>;
using GetMetricsOK = common_client::OK<GetMetricsOperation>;
using GetMetricsUnauthorized = common_client::Unauthorized<GetMetricsOperation>;
using GetMetricsInternalServerError = common_client::InternalServerError<GetMetricsOperation>;
using GetMetricsDefault = common_client::Default<GetMetricsOperation>;

}  // namespace workload_client::metrics
