// The operation CreateNetworkSubnet and its answers: 200 with a NetworkCreateNetworkSubnetResponse; 401, 500
// and every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_network_subnet_parameters.h"
#include "api/ipam/ipam_models/network_create_network_subnet_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the creation of a subnet inside a network that already exists: the parent is addressed
// by the path, while the subnet itself is described by the request body. Payload is what the 200
// answer carries, and Status, for the error answers, is inherited.
struct CreateNetworkSubnetOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateNetworkSubnet";
  static constexpr std::string_view kMethod = "POST";
  // The version segment is v1alpha, whereas CreateNetwork and DeleteNetwork use v1, so the prefix
  // cannot be shared across the group. Both the stack and the parent network must be given.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets";
  using Params = CreateNetworkSubnetParams;
  using Payload = ipam_models::NetworkCreateNetworkSubnetResponse;
};

using CreateNetworkSubnetReader = common_client::Reader<CreateNetworkSubnetOperation>;
using CreateNetworkSubnetOK = common_client::OK<CreateNetworkSubnetOperation>;
using CreateNetworkSubnetUnauthorized = common_client::Unauthorized<CreateNetworkSubnetOperation>;
using CreateNetworkSubnetInternalServerError =
    common_client::InternalServerError<CreateNetworkSubnetOperation>;
using CreateNetworkSubnetDefault = common_client::Default<CreateNetworkSubnetOperation>;

}  // namespace ipam_client::virtual_private_cloud
