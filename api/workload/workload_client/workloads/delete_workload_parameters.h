// Parameters of DeleteWorkload, which deletes a workload.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::workloads {

struct DeleteWorkloadParams : common_client::Params<DeleteWorkloadParams> {
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<DeleteWorkloadParams>& Table() {
    static const common_client::ParamTable<DeleteWorkloadParams> table{
        {"stack_id", &DeleteWorkloadParams::StackID},
        {"workload_id", &DeleteWorkloadParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteWorkloadParams NewDeleteWorkloadParams() { return DeleteWorkloadParams::New(); }

}  // namespace workload_client::workloads
