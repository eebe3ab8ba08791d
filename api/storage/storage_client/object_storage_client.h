// The object storage API client root: one client per group of operations (buckets, metrics, user
// credentials), all over one transport and one format registry.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/common_client/transport_config.h"
#include "api/storage/storage_client/buckets/buckets_client.h"
#include "api/storage/storage_client/metrics/metrics_client.h"
#include "api/storage/storage_client/user_credentials/user_credentials_client.h"

namespace storage_client {

// Where a root built by NewHTTPClientWithConfig sends its requests.
using common_client::DefaultTransportConfig;
using common_client::TransportConfig;

struct ObjectStorage {
  std::shared_ptr<buckets::ClientService> Buckets;
  std::shared_ptr<metrics::ClientService> Metrics;
  std::shared_ptr<user_credentials::ClientService> UserCredentials;
  common_client::Transport Transport;

  // Stores the transport, then hands it to every group in field order. Meant to be called before calls start.
  void SetTransport(common_client::Transport transport);
};

// A root whose groups all use `transport` and `formats` (the default registry when absent).
std::shared_ptr<ObjectStorage> New(common_client::Transport transport,
                                   common_client::FormatsRef formats = nullptr);

// A root over a REST runtime of its own for the configuration's host, base path and schemes (the default
// configuration when absent), with the runtime's standard HTTP client: no bearer token. Sends nothing.
std::shared_ptr<ObjectStorage> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                       std::optional<TransportConfig> config);
std::shared_ptr<ObjectStorage> NewHTTPClient(common_client::FormatsRef formats = nullptr);

}  // namespace storage_client
