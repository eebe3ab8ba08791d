// Parameters of WaitOperation, which waits on a long-running operation until it is done or the wait ends. Its
// query parameter "timeout" (how long the platform may hold the request) takes the names WithTimeout and
// SetTimeout; the client-side bound of the request is the request timeout.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace ipam_client::operations {

struct WaitOperationParams : common_client::RequestTimeoutParams<WaitOperationParams> {
  std::string OperationName;
  std::string StackID;
  // Passed on unchanged; its form is the platform's.
  std::optional<std::string> Timeout;

  COMMON_CLIENT_ACCESSORS(OperationName)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(Timeout)

  static const common_client::ParamTable<WaitOperationParams>& Table() {
    static const common_client::ParamTable<WaitOperationParams> table{
        {"operation_name", &WaitOperationParams::OperationName},
        {"stack_id", &WaitOperationParams::StackID},
        {"timeout", &WaitOperationParams::Timeout},
    };
    return table;
  }
};

// The runtime's default request timeout of 30 seconds and nothing else: no "timeout" query.
inline WaitOperationParams NewWaitOperationParams() { return WaitOperationParams::New(); }

}  // namespace ipam_client::operations
