// The operation GetRoute and its answers: 200 with a NetworkGetRouteResponse; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_route_parameters.h"
#include "api/ipam/ipam_models/network_get_route_response.h"

namespace ipam_client::virtual_private_cloud {

// Pairs the single-route read with RouteParams and its response model, so that the reader and the
// answers below agree on both by naming this type alone.
struct GetRouteOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetRoute";
  static constexpr std::string_view kMethod = "GET";
  // A route is addressed through its network and stack, so all three identifiers are needed: stack
  // s1, network n1 and route r1 give /ipam/v1alpha/stacks/s1/networks/n1/routes/r1. The
  // placeholder names must stay equal to the keys in RouteParams::Table().
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}";
  using Params = GetRouteParams;
  using Payload = ipam_models::NetworkGetRouteResponse;
};

using GetRouteReader = common_client::Reader<GetRouteOperation>;
using GetRouteOK = common_client::OK<GetRouteOperation>;
using GetRouteUnauthorized = common_client::Unauthorized<GetRouteOperation>;
using GetRouteInternalServerError = common_client::InternalServerError<GetRouteOperation>;
using GetRouteDefault = common_client::Default<GetRouteOperation>;

}  // namespace ipam_client::virtual_private_cloud
