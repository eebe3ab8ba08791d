// Parameters of CreateWorkload, which creates a workload in a stack.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_create_workload_request.h"

namespace workload_client::workloads {

struct CreateWorkloadParams : common_client::Params<CreateWorkloadParams> {
  std::optional<workload_models::V1CreateWorkloadRequest> Body;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<CreateWorkloadParams>& Table() {
    static const common_client::ParamTable<CreateWorkloadParams> table{
        {common_client::kBody, &CreateWorkloadParams::Body},
        {"stack_id", &CreateWorkloadParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateWorkloadParams NewCreateWorkloadParams() { return CreateWorkloadParams::New(); }

}  // namespace workload_client::workloads
