// Parameters of DeleteOperation, which deletes a long-running operation.
#pragma once

#include "api/ipam/ipam_client/operations/operation_params.h"

namespace ipam_client::operations {

using DeleteOperationParams = OperationParams<"DeleteOperationParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteOperationParams NewDeleteOperationParams() { return DeleteOperationParams::New(); }

}  // namespace ipam_client::operations
