// The plugin's entry point: serve the provider; the host's handshake decides everything else.
#include <memory>
#include <string_view>

#include "sdk/plugin/serve.h"

namespace {

// The provider as far as it stands: no settings, no resources and no data sources. Every call that names a
// type is answered with an error diagnostic, since no type exists to serve it.
class Provider final : public tfplugin5::Provider::Service {
  using Status = grpc::Status;
  using Context = grpc::ServerContext;

  template <class Response>
  static Status Unknown(Response* response, std::string_view kind, const std::string& name) {
    auto* d = response->add_diagnostics();
    d->set_severity(tfplugin5::Diagnostic::ERROR);
    d->set_summary("unknown " + std::string(kind) + " type " + name);
    d->set_detail("this provider offers no " + std::string(kind) + " types yet");
    return Status::OK;
  }

 public:
  Status GetSchema(Context*, const tfplugin5::GetProviderSchema::Request*,
                   tfplugin5::GetProviderSchema::Response* response) override {
    response->mutable_provider()->mutable_block();
    return Status::OK;
  }
  Status PrepareProviderConfig(Context*, const tfplugin5::PrepareProviderConfig::Request* request,
                               tfplugin5::PrepareProviderConfig::Response* response) override {
    *response->mutable_prepared_config() = request->config();
    return Status::OK;
  }
  Status Configure(Context*, const tfplugin5::Configure::Request*, tfplugin5::Configure::Response*) override {
    return Status::OK;
  }
  Status Stop(Context*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*) override {
    return Status::OK;
  }

  Status ValidateResourceTypeConfig(Context*, const tfplugin5::ValidateResourceTypeConfig::Request* request,
                                    tfplugin5::ValidateResourceTypeConfig::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status ValidateDataSourceConfig(Context*, const tfplugin5::ValidateDataSourceConfig::Request* request,
                                  tfplugin5::ValidateDataSourceConfig::Response* response) override {
    return Unknown(response, "data source", request->type_name());
  }
  Status UpgradeResourceState(Context*, const tfplugin5::UpgradeResourceState::Request* request,
                              tfplugin5::UpgradeResourceState::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status ReadResource(Context*, const tfplugin5::ReadResource::Request* request,
                      tfplugin5::ReadResource::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status PlanResourceChange(Context*, const tfplugin5::PlanResourceChange::Request* request,
                            tfplugin5::PlanResourceChange::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status ApplyResourceChange(Context*, const tfplugin5::ApplyResourceChange::Request* request,
                             tfplugin5::ApplyResourceChange::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status ImportResourceState(Context*, const tfplugin5::ImportResourceState::Request* request,
                             tfplugin5::ImportResourceState::Response* response) override {
    return Unknown(response, "resource", request->type_name());
  }
  Status ReadDataSource(Context*, const tfplugin5::ReadDataSource::Request* request,
                        tfplugin5::ReadDataSource::Response* response) override {
    return Unknown(response, "data source", request->type_name());
  }
};

}  // namespace

int main() {
  return sdk::plugin::Serve([] { return std::make_unique<Provider>(); });
}
