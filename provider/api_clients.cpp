/*
 * Builds one REST runtime from the config's base URL and HTTP client and shares it among the three
 * API clients stored there.
 */
#include "provider/api_clients.h"

#include "sdk/rest/runtime.h"

namespace provider {

void BuildAPIClients(Config& c) {
  auto runtime = std::make_shared<const sdk::rest::Runtime>(sdk::rest::Runtime::Config{
      .host = c.BaseURL,
      .base_path = "/",
      .schemes = {"https"},
      .client = c.client,
  });
  c.brenvoss = workload_client::New(runtime);
  c.brenvossNetworking = ipam_client::New(runtime);
  c.objectStorage = storage_client::New(runtime);
}

}  // namespace provider
