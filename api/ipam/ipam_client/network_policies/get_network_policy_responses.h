// The operation GetNetworkPolicy and its answers: 200 with a V1GetNetworkPolicyResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/network_policies/get_network_policy_parameters.h"
#include "api/ipam/ipam_models/v1_get_network_policy_response.h"

namespace ipam_client::network_policies {

// Describes the read of a single policy. Its parameters have the same fields as those of
// DeleteNetworkPolicy, but the name given to the NetworkPolicyParams template makes them a
// separate type, so one operation's record cannot be passed for the other's.
struct GetNetworkPolicyOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetworkPolicy";
  static constexpr std::string_view kMethod = "GET";
  // Update and delete use this same pattern, and the method alone separates the three. Both
  // placeholders match names in NetworkPolicyParams::Table.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}";
  using Params = GetNetworkPolicyParams;
  using Payload = ipam_models::V1GetNetworkPolicyResponse;
};

using GetNetworkPolicyReader = common_client::Reader<GetNetworkPolicyOperation>;
using GetNetworkPolicyOK = common_client::OK<GetNetworkPolicyOperation>;
using GetNetworkPolicyUnauthorized = common_client::Unauthorized<GetNetworkPolicyOperation>;
using GetNetworkPolicyInternalServerError = common_client::InternalServerError<GetNetworkPolicyOperation>;
using GetNetworkPolicyDefault = common_client::Default<GetNetworkPolicyOperation>;

}  // namespace ipam_client::network_policies
