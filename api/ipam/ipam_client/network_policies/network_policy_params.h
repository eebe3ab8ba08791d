// The parameters of the operations that address one network policy: the policy and the stack. Each
// operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::network_policies {

template <common_models::RecordName Name>
struct NetworkPolicyParams : common_client::Params<NetworkPolicyParams<Name>> {
  using Record = NetworkPolicyParams;

  std::string NetworkPolicyID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(NetworkPolicyID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<NetworkPolicyParams>& Table() {
    static const common_client::ParamTable<NetworkPolicyParams> table{
        {"network_policy_id", &NetworkPolicyParams::NetworkPolicyID},
        {"stack_id", &NetworkPolicyParams::StackID},
    };
    return table;
  }
};

}  // namespace ipam_client::network_policies
