// Parameters of GetOperation, which reads a long-running operation.
#pragma once

#include "api/ipam/ipam_client/operations/operation_params.h"

namespace ipam_client::operations {

using GetOperationParams = OperationParams<"GetOperationParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetOperationParams NewGetOperationParams() { return GetOperationParams::New(); }

}  // namespace ipam_client::operations
