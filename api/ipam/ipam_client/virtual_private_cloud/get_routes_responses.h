// The operation GetRoutes and its answers: 200 with a NetworkGetRoutesResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_routes_parameters.h"
#include "api/ipam/ipam_models/network_get_routes_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the paged route listing. It shares the NetworkPageParams template with
// GetNetworkSubnets, but the record name given as template argument makes the two parameter types
// distinct, so one can't be passed for the other.
struct GetRoutesOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetRoutes";
  static constexpr std::string_view kMethod = "GET";
  // The path stops at /routes and has no {route_id}, which is why the parameter table has no
  // route_id key either. The page_request keys in that table have no placeholder here.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes";
  using Params = GetRoutesParams;
  using Payload = ipam_models::NetworkGetRoutesResponse;
};

using GetRoutesReader = common_client::Reader<GetRoutesOperation>;
using GetRoutesOK = common_client::OK<GetRoutesOperation>;
using GetRoutesUnauthorized = common_client::Unauthorized<GetRoutesOperation>;
using GetRoutesInternalServerError = common_client::InternalServerError<GetRoutesOperation>;
using GetRoutesDefault = common_client::Default<GetRoutesOperation>;

}  // namespace ipam_client::virtual_private_cloud
