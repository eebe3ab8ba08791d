// The operation UpdateNetworkSubnet and its answers: 200 with a NetworkUpdateNetworkSubnetResponse; 401, 500
// and every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_network_subnet_parameters.h"
#include "api/ipam/ipam_models/network_update_network_subnet_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the subnet replacement for the aliases below, linking the hand-written
// UpdateNetworkSubnetParams to the response model. The request body is part of Params, while
// Payload is only what a successful answer carries, so the two models change independently.
struct UpdateNetworkSubnetOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateNetworkSubnet";
  static constexpr std::string_view kMethod = "PUT";
  // The same path serves GetNetworkSubnet and DeleteNetworkSubnet, with PUT making this the
  // replacement. A placeholder renamed here needs the same change in
  // UpdateNetworkSubnetParams::Table().
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}";
  using Params = UpdateNetworkSubnetParams;
  using Payload = ipam_models::NetworkUpdateNetworkSubnetResponse;
};

using UpdateNetworkSubnetReader = common_client::Reader<UpdateNetworkSubnetOperation>;
using UpdateNetworkSubnetOK = common_client::OK<UpdateNetworkSubnetOperation>;
using UpdateNetworkSubnetUnauthorized = common_client::Unauthorized<UpdateNetworkSubnetOperation>;
using UpdateNetworkSubnetInternalServerError =
    common_client::InternalServerError<UpdateNetworkSubnetOperation>;
using UpdateNetworkSubnetDefault = common_client::Default<UpdateNetworkSubnetOperation>;

}  // namespace ipam_client::virtual_private_cloud
