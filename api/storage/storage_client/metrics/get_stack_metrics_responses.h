// The operation GetStackMetrics and its answers: 200 with a PrometheusMetrics; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/metrics/get_stack_metrics_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/prometheus_metrics.h"

namespace storage_client::metrics {

// The stack-wide counterpart of GetBucketMetricsOperation, with the same verb and payload type but
// its own Params, which have no BucketID. The aliases below take everything they need from this
// type.
struct GetStackMetricsOperation : StorageOperation {
  static constexpr std::string_view kID = "GetStackMetrics";
  static constexpr std::string_view kMethod = "GET";
  // StackID "s1" gives /storage/v1/stacks/s1/metrics, without the buckets segment of the
  // per-bucket path. The optional start and end times have no place in the pattern.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/metrics";
  using Params = GetStackMetricsParams;
  using Payload = storage_models::PrometheusMetrics;
};

using GetStackMetricsReader = common_client::Reader<GetStackMetricsOperation>;
using GetStackMetricsOK = common_client::OK<GetStackMetricsOperation>;
using GetStackMetricsUnauthorized = common_client::Unauthorized<GetStackMetricsOperation>;
using GetStackMetricsInternalServerError = common_client::InternalServerError<GetStackMetricsOperation>;
using GetStackMetricsDefault = common_client::Default<GetStackMetricsOperation>;

}  // namespace storage_client::metrics
