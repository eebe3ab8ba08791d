// Parameters of GetWorkloadInstanceInitialPassword, which reads the initial password of an instance.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::instance {

struct GetWorkloadInstanceInitialPasswordParams
    : common_client::Params<GetWorkloadInstanceInitialPasswordParams> {
  std::string InstanceName;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<GetWorkloadInstanceInitialPasswordParams>& Table() {
    static const common_client::ParamTable<GetWorkloadInstanceInitialPasswordParams> table{
        {"instance_name", &GetWorkloadInstanceInitialPasswordParams::InstanceName},
        {"stack_id", &GetWorkloadInstanceInitialPasswordParams::StackID},
        {"workload_id", &GetWorkloadInstanceInitialPasswordParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadInstanceInitialPasswordParams NewGetWorkloadInstanceInitialPasswordParams() {
  return GetWorkloadInstanceInitialPasswordParams::New();
}

}  // namespace workload_client::instance
