// The parameters of the operations that address one long-running operation by its name in a stack. Each
// operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::operations {

template <common_models::RecordName Name>
struct OperationParams : common_client::Params<OperationParams<Name>> {
  using Record = OperationParams;

  std::string OperationName;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(OperationName)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<OperationParams>& Table() {
    static const common_client::ParamTable<OperationParams> table{
        {"operation_name", &OperationParams::OperationName},
        {"stack_id", &OperationParams::StackID},
    };
    return table;
  }
};

}  // namespace ipam_client::operations
