// The demonstration provider as a plugin binary, served the way the real provider is.
#include <memory>

#include "sdk/plugin/serve.h"
#include "sdk/schema/provider_server.h"
#include "tests/support/demo_provider/demo_provider.h"

namespace {

// Ends the work of calls in flight when the host ends the process, as the host's Stop does.
class DemoServer : public sdk::schema::ProviderServer, public sdk::plugin::ShutdownListener {
 public:
  using ProviderServer::ProviderServer;
  void OnShutdown() override { CancelInFlight(); }
};

}  // namespace

int main() {
  return sdk::plugin::Serve([] { return std::make_unique<DemoServer>(demo::NewProvider()); });
}
