// The network policies group of the networking API client: the network policies of a stack.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/ipam/ipam_client/network_policies/create_network_policy_responses.h"
#include "api/ipam/ipam_client/network_policies/delete_network_policy_responses.h"
#include "api/ipam/ipam_client/network_policies/get_network_policies_responses.h"
#include "api/ipam/ipam_client/network_policies/get_network_policy_responses.h"
#include "api/ipam/ipam_client/network_policies/update_network_policy_responses.h"

namespace ipam_client::network_policies {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateNetworkPolicy)
  COMMON_CLIENT_SLOT(DeleteNetworkPolicy)
  COMMON_CLIENT_SLOT(GetNetworkPolicies)
  COMMON_CLIENT_SLOT(GetNetworkPolicy)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateNetworkPolicy)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace ipam_client::network_policies
