// The networking API client root: one client per group of operations, all over one transport and one format
// registry.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/common_client/transport_config.h"
#include "api/ipam/ipam_client/allocations/allocations_client.h"
#include "api/ipam/ipam_client/network_policies/network_policies_client.h"
#include "api/ipam/ipam_client/operations/operations_client.h"
#include "api/ipam/ipam_client/virtual_private_cloud/virtual_private_cloud_client.h"

namespace ipam_client {

// Where a root built by NewHTTPClientWithConfig sends its requests.
using common_client::DefaultTransportConfig;
using common_client::TransportConfig;

struct BrenvossNetworking {
  std::shared_ptr<allocations::ClientService> Allocations;
  std::shared_ptr<network_policies::ClientService> NetworkPolicies;
  std::shared_ptr<operations::ClientService> Operations;
  std::shared_ptr<virtual_private_cloud::ClientService> VirtualPrivateCloud;
  common_client::Transport Transport;

  // Stores the transport, then hands it to every group in field order. Meant to be called before calls start.
  void SetTransport(common_client::Transport transport);
};

// A root whose groups all use `transport` and `formats` (the default registry when absent).
std::shared_ptr<BrenvossNetworking> New(common_client::Transport transport,
                                        common_client::FormatsRef formats = nullptr);

// A root over a REST runtime of its own for the configuration's host, base path and schemes (the default
// configuration when absent), with the runtime's standard HTTP client: no bearer token. Sends nothing.
std::shared_ptr<BrenvossNetworking> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                            std::optional<TransportConfig> config);
std::shared_ptr<BrenvossNetworking> NewHTTPClient(common_client::FormatsRef formats = nullptr);

}  // namespace ipam_client
