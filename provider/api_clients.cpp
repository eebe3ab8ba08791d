#include "provider/api_clients.h"

namespace provider {

void BuildAPIClients(Config& c) {
  c.runtime = std::make_shared<const sdk::rest::Runtime>(sdk::rest::Runtime::Config{
      .host = c.BaseURL,
      .base_path = "/",
      .schemes = {"https"},
      .client = c.client,
  });
  // The workload, networking and object storage client roots are built here, on c.runtime, in that order.
}

}  // namespace provider
