// Parameters of GetLogs, which reads one chunk of the log of an instance.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace workload_client::instance_logs {

// Collects the inputs of a log read: three plain strings that name the instance, and optional
// settings that narrow or shape the chunk. The table maps each wire name to its member, so a new
// parameter needs a member, an accessor line and a table row.
struct GetLogsParams : common_client::Params<GetLogsParams> {
  std::optional<std::string> ContainerName;
  std::optional<bool> Follow;
  // A plain string, like StackID and WorkloadID, has no absent state: left unset, it is empty.
  std::string InstanceName;
  // The byte, line and second limits are text, so nothing in this record checks that they hold
  // numbers.
  std::optional<std::string> LimitBytes;
  std::optional<bool> Previous;
  std::optional<std::string> SinceSeconds;
  // A point in time, whereas SinceSeconds is a separate text field; this record lets both be set
  // at once.
  std::optional<sdk::openapi::DateTime> SinceTime;
  std::string StackID;
  std::optional<std::string> TailLines;
  std::optional<bool> Timestamps;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(ContainerName)
  COMMON_CLIENT_ACCESSORS(Follow)
  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(LimitBytes)
  COMMON_CLIENT_ACCESSORS(Previous)
  COMMON_CLIENT_ACCESSORS(SinceSeconds)
  COMMON_CLIENT_ACCESSORS(SinceTime)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(TailLines)
  COMMON_CLIENT_ACCESSORS(Timestamps)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<GetLogsParams>& Table() {
    static const common_client::ParamTable<GetLogsParams> table{
        {"container_name", &GetLogsParams::ContainerName},
        {"follow", &GetLogsParams::Follow},
        {"instance_name", &GetLogsParams::InstanceName},
        {"limit_bytes", &GetLogsParams::LimitBytes},
        {"previous", &GetLogsParams::Previous},
        {"since_seconds", &GetLogsParams::SinceSeconds},
        {"since_time", &GetLogsParams::SinceTime},
        {"stack_id", &GetLogsParams::StackID},
        {"tail_lines", &GetLogsParams::TailLines},
        {"timestamps", &GetLogsParams::Timestamps},
        {"workload_id", &GetLogsParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetLogsParams NewGetLogsParams() { return GetLogsParams::New(); }

}  // namespace workload_client::instance_logs
