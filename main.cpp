// The plugin's entry point: serve the Corvellan provider; the host's handshake decides everything else.
#include <memory>

#include "provider/provider.h"
#include "sdk/plugin/serve.h"
#include "sdk/schema/provider_server.h"

namespace {

// Ends the work of calls in flight when the host ends the process, as the host's Stop does.
class Server final : public sdk::schema::ProviderServer, public sdk::plugin::ShutdownListener {
 public:
  using ProviderServer::ProviderServer;
  void OnShutdown() override { CancelInFlight(); }
};

}  // namespace

int main() {
  return sdk::plugin::Serve([] { return std::make_unique<Server>(provider::Provider()); });
}
