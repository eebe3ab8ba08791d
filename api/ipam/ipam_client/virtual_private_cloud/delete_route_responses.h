// The operation DeleteRoute and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_route_parameters.h"

namespace ipam_client::virtual_private_cloud {

// Describes the route delete as a type with static members only, so the aliases below can be built
// from it without an instance. With a void Payload there is no response model to include, and the
// success alias is NoContent.
struct DeleteRouteOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteRoute";
  static constexpr std::string_view kMethod = "DELETE";
  // GetRoute and UpdateRoute use this same path, so kMethod is what sets the three requests apart.
  // Its placeholders match the keys of RouteParams::Table().
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}";
  using Params = DeleteRouteParams;
  using Payload = void;
};

using DeleteRouteReader = common_client::Reader<DeleteRouteOperation>;
using DeleteRouteNoContent = common_client::NoContent<DeleteRouteOperation>;
using DeleteRouteUnauthorized = common_client::Unauthorized<DeleteRouteOperation>;
using DeleteRouteInternalServerError = common_client::InternalServerError<DeleteRouteOperation>;
using DeleteRouteDefault = common_client::Default<DeleteRouteOperation>;

}  // namespace ipam_client::virtual_private_cloud
