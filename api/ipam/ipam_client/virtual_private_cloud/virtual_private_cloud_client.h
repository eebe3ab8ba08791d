// The virtual private cloud group of the networking API client: the virtual private cloud networks of a
// stack, their subnets and routes.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_network_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_network_subnet_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_route_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_network_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_network_subnet_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_route_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_subnet_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_subnets_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_networks_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_route_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_routes_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_network_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_network_subnet_responses.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_route_responses.h"

namespace ipam_client::virtual_private_cloud {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateNetwork)
  COMMON_CLIENT_SLOT(CreateNetworkSubnet)
  COMMON_CLIENT_SLOT(CreateRoute)
  COMMON_CLIENT_SLOT(DeleteNetwork)
  COMMON_CLIENT_SLOT(DeleteNetworkSubnet)
  COMMON_CLIENT_SLOT(DeleteRoute)
  COMMON_CLIENT_SLOT(GetNetwork)
  COMMON_CLIENT_SLOT(GetNetworkSubnet)
  COMMON_CLIENT_SLOT(GetNetworkSubnets)
  COMMON_CLIENT_SLOT(GetNetworks)
  COMMON_CLIENT_SLOT(GetRoute)
  COMMON_CLIENT_SLOT(GetRoutes)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateNetwork)
  COMMON_CLIENT_SLOT(UpdateNetworkSubnet)
  COMMON_CLIENT_SLOT(UpdateRoute)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace ipam_client::virtual_private_cloud
