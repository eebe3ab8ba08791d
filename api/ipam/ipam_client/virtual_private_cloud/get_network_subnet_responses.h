// The operation GetNetworkSubnet and its answers: 200 with a NetworkGetNetworkSubnetResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_subnet_parameters.h"
#include "api/ipam/ipam_models/network_get_network_subnet_response.h"

namespace ipam_client::virtual_private_cloud {

// Joins the single-subnet read to SubnetParams and its response model, and serves as the tag that
// makes the aliases below distinct from the same answers of other operations. An OK of this
// operation therefore can't be passed where an OK of GetNetworkSubnets is expected.
struct GetNetworkSubnetOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetworkSubnet";
  static constexpr std::string_view kMethod = "GET";
  // The final {subnet_id} segment is what separates this path from that of GetNetworkSubnets,
  // which ends at /subnets. All three placeholders have a key of the same spelling in
  // SubnetParams::Table().
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}";
  using Params = GetNetworkSubnetParams;
  using Payload = ipam_models::NetworkGetNetworkSubnetResponse;
};

using GetNetworkSubnetReader = common_client::Reader<GetNetworkSubnetOperation>;
using GetNetworkSubnetOK = common_client::OK<GetNetworkSubnetOperation>;
using GetNetworkSubnetUnauthorized = common_client::Unauthorized<GetNetworkSubnetOperation>;
using GetNetworkSubnetInternalServerError = common_client::InternalServerError<GetNetworkSubnetOperation>;
using GetNetworkSubnetDefault = common_client::Default<GetNetworkSubnetOperation>;

}  // namespace ipam_client::virtual_private_cloud
