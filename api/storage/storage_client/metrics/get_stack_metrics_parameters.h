// Parameters of GetStackMetrics, which reads the storage metrics of a whole stack over a time range.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace storage_client::metrics {

struct GetStackMetricsParams : common_client::Params<GetStackMetricsParams> {
  std::optional<sdk::openapi::DateTime> EndTime;
  std::string StackID;
  std::optional<sdk::openapi::DateTime> StartTime;

  COMMON_CLIENT_ACCESSORS(EndTime)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(StartTime)

  static const common_client::ParamTable<GetStackMetricsParams>& Table() {
    static const common_client::ParamTable<GetStackMetricsParams> table{
        {"end_time", &GetStackMetricsParams::EndTime},
        {"stack_id", &GetStackMetricsParams::StackID},
        {"start_time", &GetStackMetricsParams::StartTime},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetStackMetricsParams NewGetStackMetricsParams() { return GetStackMetricsParams::New(); }

}  // namespace storage_client::metrics
