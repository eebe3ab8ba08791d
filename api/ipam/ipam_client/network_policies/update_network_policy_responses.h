// The operation UpdateNetworkPolicy and its answers: 200 with a V1UpdateNetworkPolicyResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/network_policies/update_network_policy_parameters.h"
#include "api/ipam/ipam_models/v1_update_network_policy_response.h"

namespace ipam_client::network_policies {

// Describes the replacement of an existing policy. Unlike the get and delete operations on the
// same path, its parameters include a request body, and unlike delete it has a payload, so success
// is the OK answer. IPAMOperation supplies the Status type of the error answers.
struct UpdateNetworkPolicyOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateNetworkPolicy";
  static constexpr std::string_view kMethod = "PUT";
  // The policy to replace is named by the path, through the network_policy_id and stack_id entries
  // of UpdateNetworkPolicyParams::Table; the spelling must agree on both sides.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}";
  using Params = UpdateNetworkPolicyParams;
  using Payload = ipam_models::V1UpdateNetworkPolicyResponse;
};

using UpdateNetworkPolicyReader = common_client::Reader<UpdateNetworkPolicyOperation>;
using UpdateNetworkPolicyOK = common_client::OK<UpdateNetworkPolicyOperation>;
using UpdateNetworkPolicyUnauthorized = common_client::Unauthorized<UpdateNetworkPolicyOperation>;
using UpdateNetworkPolicyInternalServerError =
    common_client::InternalServerError<UpdateNetworkPolicyOperation>;
using UpdateNetworkPolicyDefault = common_client::Default<UpdateNetworkPolicyOperation>;

}  // namespace ipam_client::network_policies
