// The operation CreateNetworkPolicy and its answers: 200 with a V1CreateNetworkPolicyResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/network_policies/create_network_policy_parameters.h"
#include "api/ipam/ipam_models/v1_create_network_policy_response.h"

namespace ipam_client::network_policies {

// A compile-time description of the call, without data members: the reader and the answer aliases
// below are templates instantiated on this type, so a change to Params or Payload reaches all of
// them. Status is inherited from IPAMOperation.
struct CreateNetworkPolicyOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateNetworkPolicy";
  static constexpr std::string_view kMethod = "POST";
  // The path stops at the collection because a new policy has no identifier to address yet.
  // GetNetworkPolicies has the same pattern, so only POST against GET tells the two requests
  // apart.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/network_policies";
  using Params = CreateNetworkPolicyParams;
  using Payload = ipam_models::V1CreateNetworkPolicyResponse;
};

using CreateNetworkPolicyReader = common_client::Reader<CreateNetworkPolicyOperation>;
using CreateNetworkPolicyOK = common_client::OK<CreateNetworkPolicyOperation>;
using CreateNetworkPolicyUnauthorized = common_client::Unauthorized<CreateNetworkPolicyOperation>;
using CreateNetworkPolicyInternalServerError =
    common_client::InternalServerError<CreateNetworkPolicyOperation>;
using CreateNetworkPolicyDefault = common_client::Default<CreateNetworkPolicyOperation>;

}  // namespace ipam_client::network_policies
