// Parameters of RestartInstance, which restarts one instance; sends no body.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::instances {

struct RestartInstanceParams : common_client::Params<RestartInstanceParams> {
  std::string InstanceName;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<RestartInstanceParams>& Table() {
    static const common_client::ParamTable<RestartInstanceParams> table{
        {"instance_name", &RestartInstanceParams::InstanceName},
        {"stack_id", &RestartInstanceParams::StackID},
        {"workload_id", &RestartInstanceParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline RestartInstanceParams NewRestartInstanceParams() { return RestartInstanceParams::New(); }

}  // namespace workload_client::instances
