/*
 * Assembles the client root and keeps its groups on one transport. The two HTTP factories funnel
 * into New, which builds each group from the same transport and registry; SetTransport later
 * replaces the transport in the root and its groups.
 */
#include "api/storage/storage_client/object_storage_client.h"

#include <utility>

namespace storage_client {

void ObjectStorage::SetTransport(common_client::Transport transport) {
  Transport = transport;
  // A root assembled by hand may lack groups; those are skipped.
  auto hand_to = [&transport](const auto& group) {
    if (group) group->SetTransport(transport);
  };
  hand_to(Buckets);
  hand_to(Metrics);
  hand_to(UserCredentials);
}

std::shared_ptr<ObjectStorage> New(common_client::Transport transport, common_client::FormatsRef formats) {
  // Resolved before the groups are made, so all three share one registry.
  if (!formats) formats = common_client::DefaultFormats();
  auto root = std::make_shared<ObjectStorage>();
  root->Buckets = buckets::New(transport, formats);
  root->Metrics = metrics::New(transport, formats);
  root->UserCredentials = user_credentials::New(transport, formats);
  // Moved only now, because the three calls above still copy from it.
  root->Transport = std::move(transport);
  return root;
}

std::shared_ptr<ObjectStorage> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                       std::optional<TransportConfig> config) {
  return New(common_client::NewRuntime(std::move(config)), std::move(formats));
}

std::shared_ptr<ObjectStorage> NewHTTPClient(common_client::FormatsRef formats) {
  // No configuration selects the default one.
  return NewHTTPClientWithConfig(std::move(formats), std::nullopt);
}

}  // namespace storage_client
