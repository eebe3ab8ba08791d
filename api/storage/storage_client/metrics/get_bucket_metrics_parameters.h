// Parameters of GetBucketMetrics, which reads the metrics of one bucket over a time range.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace storage_client::metrics {

struct GetBucketMetricsParams : common_client::Params<GetBucketMetricsParams> {
  std::string BucketID;
  std::optional<sdk::openapi::DateTime> EndTime;
  std::string StackID;
  std::optional<sdk::openapi::DateTime> StartTime;

  COMMON_CLIENT_ACCESSORS(BucketID)
  COMMON_CLIENT_ACCESSORS(EndTime)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(StartTime)

  static const common_client::ParamTable<GetBucketMetricsParams>& Table() {
    static const common_client::ParamTable<GetBucketMetricsParams> table{
        {"bucket_id", &GetBucketMetricsParams::BucketID},
        {"end_time", &GetBucketMetricsParams::EndTime},
        {"stack_id", &GetBucketMetricsParams::StackID},
        {"start_time", &GetBucketMetricsParams::StartTime},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetBucketMetricsParams NewGetBucketMetricsParams() { return GetBucketMetricsParams::New(); }

}  // namespace storage_client::metrics
