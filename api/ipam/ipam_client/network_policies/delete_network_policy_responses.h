// The operation DeleteNetworkPolicy and its answers: 204 without a body; 401, 500 and every other status with
// the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/network_policies/delete_network_policy_parameters.h"

namespace ipam_client::network_policies {

// Payload is void because success carries no body, which is why the aliases below use NoContent
// where the other network policy operations use OK. The error answers still have a body type, the
// Status inherited from IPAMOperation.
struct DeleteNetworkPolicyOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteNetworkPolicy";
  static constexpr std::string_view kMethod = "DELETE";
  // The placeholders are spelled as in NetworkPolicyParams::Table, so keep both in step. Stack
  // "s1" and policy "p1" address /ipam/v1/stacks/s1/network_policies/p1.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}";
  using Params = DeleteNetworkPolicyParams;
  using Payload = void;
};

using DeleteNetworkPolicyReader = common_client::Reader<DeleteNetworkPolicyOperation>;
using DeleteNetworkPolicyNoContent = common_client::NoContent<DeleteNetworkPolicyOperation>;
using DeleteNetworkPolicyUnauthorized = common_client::Unauthorized<DeleteNetworkPolicyOperation>;
using DeleteNetworkPolicyInternalServerError =
    common_client::InternalServerError<DeleteNetworkPolicyOperation>;
using DeleteNetworkPolicyDefault = common_client::Default<DeleteNetworkPolicyOperation>;

}  // namespace ipam_client::network_policies
