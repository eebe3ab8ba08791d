// The operation UpdateRoute and its answers: 200 with a NetworkUpdateRouteResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_route_parameters.h"
#include "api/ipam/ipam_models/network_update_route_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the route replacement, taking its identifiers and body from UpdateRouteParams and
// naming the model of the 200 answer as Payload for the aliases below.
struct UpdateRouteOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateRoute";
  static constexpr std::string_view kMethod = "PUT";
  // The path equals that of GetRoute and DeleteRoute; only the method differs. The route is named
  // by the path's identifiers, with stack_id, network_id and route_id spelled as in
  // UpdateRouteParams::Table(), whose body entry has no placeholder.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}";
  using Params = UpdateRouteParams;
  using Payload = ipam_models::NetworkUpdateRouteResponse;
};

using UpdateRouteReader = common_client::Reader<UpdateRouteOperation>;
using UpdateRouteOK = common_client::OK<UpdateRouteOperation>;
using UpdateRouteUnauthorized = common_client::Unauthorized<UpdateRouteOperation>;
using UpdateRouteInternalServerError = common_client::InternalServerError<UpdateRouteOperation>;
using UpdateRouteDefault = common_client::Default<UpdateRouteOperation>;

}  // namespace ipam_client::virtual_private_cloud
