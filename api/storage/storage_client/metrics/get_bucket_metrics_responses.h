// The operation GetBucketMetrics and its answers: 200 with a PrometheusMetrics; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/metrics/get_bucket_metrics_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/prometheus_metrics.h"

namespace storage_client::metrics {

// Ties the bucket query to its parameters and to PrometheusMetrics, the same payload type that
// GetStackMetricsOperation uses. The two stay distinct types, so their readers and answers cannot
// be mixed up.
struct GetBucketMetricsOperation : StorageOperation {
  static constexpr std::string_view kID = "GetBucketMetrics";
  static constexpr std::string_view kMethod = "GET";
  // Only stack_id and bucket_id have a place here. The start_time and end_time rows of the
  // parameter table have none, so the time range is not part of the path.
  static constexpr std::string_view kPathPattern =
      "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}/metrics";
  using Params = GetBucketMetricsParams;
  using Payload = storage_models::PrometheusMetrics;
};

using GetBucketMetricsReader = common_client::Reader<GetBucketMetricsOperation>;
using GetBucketMetricsOK = common_client::OK<GetBucketMetricsOperation>;
using GetBucketMetricsUnauthorized = common_client::Unauthorized<GetBucketMetricsOperation>;
using GetBucketMetricsInternalServerError = common_client::InternalServerError<GetBucketMetricsOperation>;
using GetBucketMetricsDefault = common_client::Default<GetBucketMetricsOperation>;

}  // namespace storage_client::metrics
