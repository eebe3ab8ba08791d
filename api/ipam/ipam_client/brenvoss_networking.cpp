/*
 * Builds the client root and can later change its transport. Both HTTP constructors end in New,
 * which gives the four groups one transport and one format registry. SetTransport repeats only the
 * transport half of that on an existing root, so the groups keep the registry they were built
 * with.
 */
#include "api/ipam/ipam_client/brenvoss_networking.h"

#include <utility>

namespace ipam_client {

void BrenvossNetworking::SetTransport(common_client::Transport transport) {
  Transport = transport;
  // A root assembled by hand may lack groups; those are skipped.
  auto hand_to = [&transport](const auto& group) {
    if (group) group->SetTransport(transport);
  };
  hand_to(Allocations);
  hand_to(NetworkPolicies);
  hand_to(Operations);
  hand_to(VirtualPrivateCloud);
}

std::shared_ptr<BrenvossNetworking> New(common_client::Transport transport,
                                        common_client::FormatsRef formats) {
  // Resolved once, ahead of the groups, so that all four receive the same registry.
  if (!formats) formats = common_client::DefaultFormats();
  auto root = std::make_shared<BrenvossNetworking>();
  root->Allocations = allocations::New(transport, formats);
  root->NetworkPolicies = network_policies::New(transport, formats);
  root->Operations = operations::New(transport, formats);
  root->VirtualPrivateCloud = virtual_private_cloud::New(transport, formats);
  // Moved last because the four calls above still copy from it; moving it earlier would hand them
  // a moved-from transport.
  root->Transport = std::move(transport);
  return root;
}

std::shared_ptr<BrenvossNetworking> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                            std::optional<TransportConfig> config) {
  return New(common_client::NewRuntime(std::move(config)), std::move(formats));
}

std::shared_ptr<BrenvossNetworking> NewHTTPClient(common_client::FormatsRef formats) {
  return NewHTTPClientWithConfig(std::move(formats), std::nullopt);
}

}  // namespace ipam_client
