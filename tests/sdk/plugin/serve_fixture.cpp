// A plugin binary around Serve for what the real provider does not show: a factory that yields no service,
// and a service that wants to hear of the shutdown and echoes any configuration, however large.
// SERVE_FIXTURE chooses ("no-service" or "listener").
#include <cstdlib>
#include <memory>
#include <string_view>

#include "sdk/log/log.h"
#include "sdk/plugin/serve.h"

namespace {

class ListeningProvider final : public tfplugin5::Provider::Service, public sdk::plugin::ShutdownListener {
 public:
  void OnShutdown() override { sdk::log::Line("[INFO] fixture: told of the shutdown"); }
  grpc::Status PrepareProviderConfig(grpc::ServerContext*,
                                     const tfplugin5::PrepareProviderConfig::Request* request,
                                     tfplugin5::PrepareProviderConfig::Response* response) override {
    *response->mutable_prepared_config() = request->config();
    return grpc::Status::OK;
  }
};

}  // namespace

int main() {
  const char* mode = std::getenv("SERVE_FIXTURE");
  if (mode != nullptr && std::string_view(mode) == "no-service") {
    return sdk::plugin::Serve([] { return std::unique_ptr<tfplugin5::Provider::Service>(); });
  }
  return sdk::plugin::Serve([] { return std::make_unique<ListeningProvider>(); });
}
