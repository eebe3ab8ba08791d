// The operation CreateRoute and its answers: 200 with a NetworkCreateRouteResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_route_parameters.h"
#include "api/ipam/ipam_models/network_create_route_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the creation of a route. It has the same shape as CreateNetworkSubnet, a body posted
// under one network, but its own request and response types, which keep the readers and answers of
// the two operations apart.
struct CreateRouteOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateRoute";
  static constexpr std::string_view kMethod = "POST";
  // Also under v1alpha, like the subnets and unlike the networks themselves. Stack "s1" and
  // network "n1" give /ipam/v1alpha/stacks/s1/networks/n1/routes.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes";
  using Params = CreateRouteParams;
  using Payload = ipam_models::NetworkCreateRouteResponse;
};

using CreateRouteReader = common_client::Reader<CreateRouteOperation>;
using CreateRouteOK = common_client::OK<CreateRouteOperation>;
using CreateRouteUnauthorized = common_client::Unauthorized<CreateRouteOperation>;
using CreateRouteInternalServerError = common_client::InternalServerError<CreateRouteOperation>;
using CreateRouteDefault = common_client::Default<CreateRouteOperation>;

}  // namespace ipam_client::virtual_private_cloud
