// Parameters of GetWorkload, which reads one workload.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::workloads {

struct GetWorkloadParams : common_client::Params<GetWorkloadParams> {
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<GetWorkloadParams>& Table() {
    static const common_client::ParamTable<GetWorkloadParams> table{
        {"stack_id", &GetWorkloadParams::StackID},
        {"workload_id", &GetWorkloadParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadParams NewGetWorkloadParams() { return GetWorkloadParams::New(); }

}  // namespace workload_client::workloads
