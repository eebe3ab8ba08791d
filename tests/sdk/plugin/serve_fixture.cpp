// A plugin binary around Serve for what the real provider does not show: a factory that yields no service,
// and a service that wants to hear of the shutdown. SERVE_FIXTURE chooses ("no-service" or "listener").
#include <cstdlib>
#include <memory>
#include <string_view>

#include "sdk/log/log.h"
#include "sdk/plugin/serve.h"

namespace {

class ListeningProvider final : public tfplugin5::Provider::Service, public sdk::plugin::ShutdownListener {
 public:
  void OnShutdown() override { sdk::log::Line("[INFO] fixture: told of the shutdown"); }
};

}  // namespace

int main() {
  const char* mode = std::getenv("SERVE_FIXTURE");
  if (mode != nullptr && std::string_view(mode) == "no-service") {
    return sdk::plugin::Serve([] { return std::unique_ptr<tfplugin5::Provider::Service>(); });
  }
  return sdk::plugin::Serve([] { return std::make_unique<ListeningProvider>(); });
}
