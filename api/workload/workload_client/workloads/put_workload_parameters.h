// Parameters of PutWorkload, which replaces a workload.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_put_workload_request.h"

namespace workload_client::workloads {

// Carries the inputs of one replace call: an optional body and the two ids of the path. The struct
// passes itself to its base template and offers a static table of member pointers, which lets
// generic code reach the inputs by name.
struct PutWorkloadParams : common_client::Params<PutWorkloadParams> {
  std::optional<workload_models::V1PutWorkloadRequest> Body;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<PutWorkloadParams>& Table() {
    // These names repeat the placeholders of PutWorkloadOperation's path pattern and must change
    // together with them.
    static const common_client::ParamTable<PutWorkloadParams> table{
        {common_client::kBody, &PutWorkloadParams::Body},
        {"stack_id", &PutWorkloadParams::StackID},
        {"workload_id", &PutWorkloadParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline PutWorkloadParams NewPutWorkloadParams() { return PutWorkloadParams::New(); }

}  // namespace workload_client::workloads
