// Parameters of UpdateRoute, which replaces a route.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/ipam/ipam_models/network_update_route_request.h"

namespace ipam_client::virtual_private_cloud {

// Holds the body and identifiers of a route replacement, with Table() pairing each field with its
// request name. RouteParams has no body, so this record stands on its own.
struct UpdateRouteParams : common_client::Params<UpdateRouteParams> {
  std::optional<ipam_models::NetworkUpdateRouteRequest> Body;
  std::string NetworkID;
  std::string RouteID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(RouteID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateRouteParams>& Table() {
    // A field added above needs an entry here too, or code that walks the table won't see it. The
    // static outlives every caller, so returning a reference to it is valid.
    static const common_client::ParamTable<UpdateRouteParams> table{
        {common_client::kBody, &UpdateRouteParams::Body},
        {"network_id", &UpdateRouteParams::NetworkID},
        {"route_id", &UpdateRouteParams::RouteID},
        {"stack_id", &UpdateRouteParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateRouteParams NewUpdateRouteParams() { return UpdateRouteParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
