// PrepareProviderConfig and Configure: the provider settings with their defaults resolved, checked, and
// handed to the configure hook.
#include "sdk/schema/defaults.h"
#include "sdk/schema/proto_convert.h"
#include "sdk/schema/provider_server.h"
#include "sdk/schema/validate.h"

namespace sdk::schema {

namespace {

// The settings from the request with their environment and static defaults filled in.
Result<cty::Value> Settings(const tfplugin5::DynamicValue& config, const cty::Type& type,
                            const SchemaMap& schema) {
  auto value = FromProto(config, type);
  if (!value) return Fail(Error::Wrap("invalid provider configuration", value.error()));
  return ApplyDefaults(schema, *value);
}

}  // namespace

grpc::Status ProviderServer::PrepareProviderConfig(Ctx*,
                                                   const tfplugin5::PrepareProviderConfig::Request* request,
                                                   tfplugin5::PrepareProviderConfig::Response* response) {
  auto settings = Settings(request->config(), provider_type_, provider_.schema);
  if (!settings) {
    AddDiagnostics({FromError(settings.error())}, response->mutable_diagnostics());
    return grpc::Status::OK;
  }
  Diagnostics diags = ValidateConfig(provider_.schema, *settings);
  if (!HasError(diags)) {
    if (auto s = ToProto(*settings, provider_type_, response->mutable_prepared_config()); !s) {
      diags.push_back(FromError(s.error()));
    }
  }
  AddDiagnostics(diags, response->mutable_diagnostics());
  return grpc::Status::OK;
}

grpc::Status ProviderServer::Configure(Ctx* call, const tfplugin5::Configure::Request* request,
                                       tfplugin5::Configure::Response* response) {
  ConfigureResult result;
  auto settings = Settings(request->config(), provider_type_, provider_.schema);
  if (!settings) {
    result.diagnostics.push_back(FromError(settings.error()));
  } else if (provider_.configure) {
    ResourceData data(provider_.schema, *settings);
    result = provider_.configure(CallContext(call), data, request->terraform_version());
  }
  {
    // A failed configuration leaves the provider unconfigured; a successful one replaces the meta value.
    std::lock_guard lock(mu_);
    meta_ = HasError(result.diagnostics) ? nullptr : std::make_shared<const Meta>(std::move(result.meta));
  }
  AddDiagnostics(result.diagnostics, response->mutable_diagnostics());
  return grpc::Status::OK;
}

}  // namespace sdk::schema
