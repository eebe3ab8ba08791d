// The parameters of the operations that address one route of a network: the network, the route and the
// stack. Each operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::virtual_private_cloud {

template <common_models::RecordName Name>
struct RouteParams : common_client::Params<RouteParams<Name>> {
  using Record = RouteParams;

  std::string NetworkID;
  std::string RouteID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(RouteID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<RouteParams>& Table() {
    static const common_client::ParamTable<RouteParams> table{
        {"network_id", &RouteParams::NetworkID},
        {"route_id", &RouteParams::RouteID},
        {"stack_id", &RouteParams::StackID},
    };
    return table;
  }
};

}  // namespace ipam_client::virtual_private_cloud
