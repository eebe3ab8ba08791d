// The operation GetNetworkPolicies and its answers: 200 with a V1GetNetworkPoliciesResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/network_policies/get_network_policies_parameters.h"
#include "api/ipam/ipam_models/v1_get_network_policies_response.h"

namespace ipam_client::network_policies {

// Describes the list call, not the read of a single policy, whose name differs only in its ending:
// GetNetworkPolicyOperation has its own parameters, payload and a longer path. The two are
// distinct types, so their readers and answers cannot be mixed up.
struct GetNetworkPoliciesOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetworkPolicies";
  static constexpr std::string_view kMethod = "GET";
  // Only the stack is part of the path; the page settings in the parameters have no placeholder
  // here. CreateNetworkPolicy posts to this same path.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/network_policies";
  using Params = GetNetworkPoliciesParams;
  using Payload = ipam_models::V1GetNetworkPoliciesResponse;
};

using GetNetworkPoliciesReader = common_client::Reader<GetNetworkPoliciesOperation>;
using GetNetworkPoliciesOK = common_client::OK<GetNetworkPoliciesOperation>;
using GetNetworkPoliciesUnauthorized = common_client::Unauthorized<GetNetworkPoliciesOperation>;
using GetNetworkPoliciesInternalServerError = common_client::InternalServerError<GetNetworkPoliciesOperation>;
using GetNetworkPoliciesDefault = common_client::Default<GetNetworkPoliciesOperation>;

}  // namespace ipam_client::network_policies
