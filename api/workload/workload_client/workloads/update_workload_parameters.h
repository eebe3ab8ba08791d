// Parameters of UpdateWorkload, which patches a workload.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_update_workload_request.h"

namespace workload_client::workloads {

// Carries the inputs of one patch call, with the same two path ids as the replace call but a body
// type of its own. Generic code finds the members through the static table, which is built once
// and shared by all instances.
struct UpdateWorkloadParams : common_client::Params<UpdateWorkloadParams> {
  // Empty until set, so a missing body stays distinct from a body whose fields all hold defaults.
  std::optional<workload_models::V1UpdateWorkloadRequest> Body;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<UpdateWorkloadParams>& Table() {
    static const common_client::ParamTable<UpdateWorkloadParams> table{
        {common_client::kBody, &UpdateWorkloadParams::Body},
        {"stack_id", &UpdateWorkloadParams::StackID},
        {"workload_id", &UpdateWorkloadParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateWorkloadParams NewUpdateWorkloadParams() { return UpdateWorkloadParams::New(); }

}  // namespace workload_client::workloads
