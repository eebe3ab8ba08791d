// ValidateResourceTypeConfig and ValidateDataSourceConfig: configuration checks that need no configured
// provider.
#include <fmt/format.h>

#include "sdk/schema/proto_convert.h"
#include "sdk/schema/provider_server.h"
#include "sdk/schema/validate.h"

namespace sdk::schema {

// Decodes the configuration with the type's object type, then checks it against the type's schema.
// Problems are reported as diagnostics under an OK status, because a non-OK gRPC status would mean
// that the call itself failed.
grpc::Status ProviderServer::ValidateResourceTypeConfig(
    Ctx*, const tfplugin5::ValidateResourceTypeConfig::Request* request,
    tfplugin5::ValidateResourceTypeConfig::Response* response) {
  const ResourceType* t = FindResourceType(request->type_name());
  // Decoding needs the type's object type, so an unknown name ends the call here.
  if (t == nullptr) {
    AddDiagnostics({ErrorDiagnostic(fmt::format("unknown resource type \"{}\"", request->type_name()))},
                   response->mutable_diagnostics());
    return grpc::Status::OK;
  }
  auto config = FromProto(request->config(), t->type);
  // Without a decoded value there is nothing to check, so the decoding error is the only
  // diagnostic.
  if (!config) {
    AddDiagnostics({FromError(Error::Wrap("invalid configuration", config.error()))},
                   response->mutable_diagnostics());
    return grpc::Status::OK;
  }
  AddDiagnostics(ValidateConfig(t->resource->schema, *config), response->mutable_diagnostics());
  return grpc::Status::OK;
}

// The provider has no data sources, so every data source type is unknown.
static Diagnostics NoDataSource(const std::string& type_name) {
  return {ErrorDiagnostic(
      fmt::format("unknown data source type \"{}\": this provider has no data sources", type_name))};
}

grpc::Status ProviderServer::ValidateDataSourceConfig(
    Ctx*, const tfplugin5::ValidateDataSourceConfig::Request* request,
    tfplugin5::ValidateDataSourceConfig::Response* response) {
  // The configuration is not decoded: the answer is the same error whatever it holds.
  AddDiagnostics(NoDataSource(request->type_name()), response->mutable_diagnostics());
  return grpc::Status::OK;
}

grpc::Status ProviderServer::ReadDataSource(Ctx*, const tfplugin5::ReadDataSource::Request* request,
                                            tfplugin5::ReadDataSource::Response* response) {
  // The error is the whole answer; the response's state field stays unset.
  AddDiagnostics(NoDataSource(request->type_name()), response->mutable_diagnostics());
  return grpc::Status::OK;
}

}  // namespace sdk::schema
