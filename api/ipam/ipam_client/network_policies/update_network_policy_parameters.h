// Parameters of UpdateNetworkPolicy, which replaces a network policy.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/ipam/ipam_models/v1_update_network_policy_request.h"

namespace ipam_client::network_policies {

// Written out instead of using NetworkPolicyParams because this operation also carries a body.
struct UpdateNetworkPolicyParams : common_client::Params<UpdateNetworkPolicyParams> {
  // Optional, so a body that was never set differs from an empty request. The two identifiers are
  // plain strings, where unset and empty look the same.
  std::optional<ipam_models::V1UpdateNetworkPolicyRequest> Body;
  std::string NetworkPolicyID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(NetworkPolicyID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateNetworkPolicyParams>& Table() {
    // Built once, on the first call, and shared by all records: it holds member pointers, not
    // values. A new field needs an entry here too.
    static const common_client::ParamTable<UpdateNetworkPolicyParams> table{
        {common_client::kBody, &UpdateNetworkPolicyParams::Body},
        {"network_policy_id", &UpdateNetworkPolicyParams::NetworkPolicyID},
        {"stack_id", &UpdateNetworkPolicyParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateNetworkPolicyParams NewUpdateNetworkPolicyParams() { return UpdateNetworkPolicyParams::New(); }

}  // namespace ipam_client::network_policies
