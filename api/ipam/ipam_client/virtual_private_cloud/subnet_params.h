// The parameters of the operations that address one subnet of a network: the network, the stack and the
// subnet. Each operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::virtual_private_cloud {

template <common_models::RecordName Name>
struct SubnetParams : common_client::Params<SubnetParams<Name>> {
  using Record = SubnetParams;

  std::string NetworkID;
  std::string StackID;
  std::string SubnetID;

  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(SubnetID)

  static const common_client::ParamTable<SubnetParams>& Table() {
    static const common_client::ParamTable<SubnetParams> table{
        {"network_id", &SubnetParams::NetworkID},
        {"stack_id", &SubnetParams::StackID},
        {"subnet_id", &SubnetParams::SubnetID},
    };
    return table;
  }
};

}  // namespace ipam_client::virtual_private_cloud
