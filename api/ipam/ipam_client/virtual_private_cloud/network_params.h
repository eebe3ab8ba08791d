// The parameters of the operations on one network, or on the subnets and routes of one network: the network
// and the stack, with a body or a page. Each operation's record is its own type, told apart by its name (and
// its body).
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::virtual_private_cloud {

template <common_models::RecordName Name>
struct NetworkParams : common_client::Params<NetworkParams<Name>> {
  using Record = NetworkParams;

  std::string NetworkID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<NetworkParams>& Table() {
    static const common_client::ParamTable<NetworkParams> table{
        {"network_id", &NetworkParams::NetworkID},
        {"stack_id", &NetworkParams::StackID},
    };
    return table;
  }
};

template <common_models::RecordName Name, class BodyRecord>
struct NetworkBodyParams : common_client::Params<NetworkBodyParams<Name, BodyRecord>> {
  using Record = NetworkBodyParams;

  std::optional<BodyRecord> Body;
  std::string NetworkID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<NetworkBodyParams>& Table() {
    static const common_client::ParamTable<NetworkBodyParams> table{
        {common_client::kBody, &NetworkBodyParams::Body},
        {"network_id", &NetworkBodyParams::NetworkID},
        {"stack_id", &NetworkBodyParams::StackID},
    };
    return table;
  }
};

template <common_models::RecordName Name>
struct NetworkPageParams : common_client::PagedParams<NetworkPageParams<Name>> {
  using Record = NetworkPageParams;

  std::string NetworkID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<NetworkPageParams>& Table() {
    static const common_client::ParamTable<NetworkPageParams> table{
        {"network_id", &NetworkPageParams::NetworkID},
        {"page_request.after", &NetworkPageParams::PageRequestAfter},
        {"page_request.filter", &NetworkPageParams::PageRequestFilter},
        {"page_request.first", &NetworkPageParams::PageRequestFirst},
        {"page_request.sort_by", &NetworkPageParams::PageRequestSortBy},
        {"stack_id", &NetworkPageParams::StackID},
    };
    return table;
  }
};

}  // namespace ipam_client::virtual_private_cloud
