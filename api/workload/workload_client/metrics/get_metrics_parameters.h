// Parameters of GetMetrics, which reads metrics of a stack over a time range.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/common_client/params.h"

namespace workload_client::metrics {

// Collects the inputs of a metrics query, of which the stack is the one plain, non-optional field.
// Defaults builds a record with the documented values, and Table maps each wire name to its
// member. The members, accessors and table rows have to be kept in step when a parameter is added.
struct GetMetricsParams : common_client::Params<GetMetricsParams> {
  std::optional<sdk::openapi::DateTime> EndDate;
  std::optional<std::string> Granularity;
  std::optional<std::string> GroupBy;
  // The optional tells an absent list from one that is present but empty.
  std::optional<std::vector<std::string>> Grouping;
  std::optional<std::string> InstanceName;
  std::optional<std::string> Pop;
  std::optional<std::string> Region;
  // Starts as an empty string, since it has no absent state.
  std::string StackID;
  std::optional<sdk::openapi::DateTime> StartDate;
  std::optional<std::string> Type;
  std::optional<std::string> WorkloadID;

  COMMON_CLIENT_ACCESSORS(EndDate)
  COMMON_CLIENT_ACCESSORS(Granularity)
  COMMON_CLIENT_ACCESSORS(GroupBy)
  COMMON_CLIENT_ACCESSORS(Grouping)
  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(Pop)
  COMMON_CLIENT_ACCESSORS(Region)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(StartDate)
  COMMON_CLIENT_ACCESSORS(Type)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  // The documented defaults; only SetDefaults applies them.
  static GetMetricsParams Defaults() {
    // Four fields receive a value below. The dates, Grouping, InstanceName, Pop and WorkloadID
    // stay absent and StackID stays empty, so a defaulted record still names no stack.
    GetMetricsParams record;
    record.Granularity = "DEFAULT";
    record.GroupBy = "NONE";
    record.Region = "ALL";
    record.Type = "BANDWIDTH";
    return record;
  }

  static const common_client::ParamTable<GetMetricsParams>& Table() {
    // Built on the first call and shared by later ones; the rows hold member pointers, not values
    // of a particular record.
    static const common_client::ParamTable<GetMetricsParams> table{
        {"end_date", &GetMetricsParams::EndDate},
        {"granularity", &GetMetricsParams::Granularity},
        {"group_by", &GetMetricsParams::GroupBy},
        {"grouping", &GetMetricsParams::Grouping},
        {"instance_name", &GetMetricsParams::InstanceName},
        {"pop", &GetMetricsParams::Pop},
        {"region", &GetMetricsParams::Region},
        {"stack_id", &GetMetricsParams::StackID},
        {"start_date", &GetMetricsParams::StartDate},
        {"type", &GetMetricsParams::Type},
        {"workload_id", &GetMetricsParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetMetricsParams NewGetMetricsParams() { return GetMetricsParams::New(); }

}  // namespace workload_client::metrics
