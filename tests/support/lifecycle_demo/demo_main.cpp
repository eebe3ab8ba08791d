// The lifecycle demonstration provider as a plugin binary.
#include <memory>

#include "sdk/plugin/serve.h"
#include "sdk/schema/provider_server.h"
#include "tests/support/lifecycle_demo/lifecycle_demo.h"

namespace {

class DemoServer : public sdk::schema::ProviderServer, public sdk::plugin::ShutdownListener {
 public:
  using ProviderServer::ProviderServer;
  void OnShutdown() override { CancelInFlight(); }
};

}  // namespace

int main() {
  return sdk::plugin::Serve([] { return std::make_unique<DemoServer>(lifecycle_demo::NewProvider()); });
}
