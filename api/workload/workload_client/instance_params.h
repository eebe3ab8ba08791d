// The parameters of the operations that address one instance of a workload: its name, the stack and the
// workload. Each operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace workload_client {

template <common_models::RecordName Name>
struct InstanceParams : common_client::Params<InstanceParams<Name>> {
  using Record = InstanceParams;

  std::string InstanceName;
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(InstanceName)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<InstanceParams>& Table() {
    static const common_client::ParamTable<InstanceParams> table{
        {"instance_name", &InstanceParams::InstanceName},
        {"stack_id", &InstanceParams::StackID},
        {"workload_id", &InstanceParams::WorkloadID},
    };
    return table;
  }
};

}  // namespace workload_client
