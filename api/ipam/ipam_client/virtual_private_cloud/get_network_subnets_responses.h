// The operation GetNetworkSubnets and its answers: 200 with a NetworkGetNetworkSubnetsResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_subnets_parameters.h"
#include "api/ipam/ipam_models/network_get_network_subnets_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the paged subnet listing, with parameters from NetworkPageParams, whose table adds
// page settings to the network and stack. The aliases below pick up both the parameters and the
// payload type through this one argument.
struct GetNetworkSubnetsOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetworkSubnets";
  static constexpr std::string_view kMethod = "GET";
  // Only stack_id and network_id appear as placeholders. The page_request.after, filter, first and
  // sort_by keys of the parameter table have none, so they are not part of the path, and there is
  // no subnet_id because the whole collection is addressed.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets";
  using Params = GetNetworkSubnetsParams;
  using Payload = ipam_models::NetworkGetNetworkSubnetsResponse;
};

using GetNetworkSubnetsReader = common_client::Reader<GetNetworkSubnetsOperation>;
using GetNetworkSubnetsOK = common_client::OK<GetNetworkSubnetsOperation>;
using GetNetworkSubnetsUnauthorized = common_client::Unauthorized<GetNetworkSubnetsOperation>;
using GetNetworkSubnetsInternalServerError = common_client::InternalServerError<GetNetworkSubnetsOperation>;
using GetNetworkSubnetsDefault = common_client::Default<GetNetworkSubnetsOperation>;

}  // namespace ipam_client::virtual_private_cloud
