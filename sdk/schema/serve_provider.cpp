#include "sdk/schema/serve_provider.h"

#include <memory>

#include "sdk/plugin/serve.h"
#include "sdk/schema/provider_server.h"

namespace sdk::schema {
namespace {

// Ends the work of calls in flight when the host ends the process, as the host's Stop does.
class Server final : public ProviderServer, public plugin::ShutdownListener {
 public:
  using ProviderServer::ProviderServer;
  void OnShutdown() override { CancelInFlight(); }
};

}  // namespace

int ServeProvider(std::function<Provider()> factory) {
  return plugin::Serve([&factory] { return std::make_unique<Server>(factory()); });
}

}  // namespace sdk::schema
