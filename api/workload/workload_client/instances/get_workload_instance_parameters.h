// Parameters of GetWorkloadInstance, which reads one instance of a workload.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::instances {

struct GetWorkloadInstanceParams : common_client::Params<GetWorkloadInstanceParams> {
  std::string InstanceName;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<GetWorkloadInstanceParams>& Table() {
    static const common_client::ParamTable<GetWorkloadInstanceParams> table{
        {"instance_name", &GetWorkloadInstanceParams::InstanceName},
        {"stack_id", &GetWorkloadInstanceParams::StackID},
        {"workload_id", &GetWorkloadInstanceParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadInstanceParams NewGetWorkloadInstanceParams() { return GetWorkloadInstanceParams::New(); }

}  // namespace workload_client::instances
