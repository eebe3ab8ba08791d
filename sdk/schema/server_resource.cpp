// The resource lifecycle RPCs. They answer a clear error diagnostic until the plan/apply engine takes them
// over.
#include <fmt/format.h>

#include "sdk/schema/proto_convert.h"
#include "sdk/schema/provider_server.h"

namespace sdk::schema {

namespace {

template <class Response>
grpc::Status NotImplemented(std::string_view rpc, const std::string& type_name, Response* response) {
  AddDiagnostics(
      {ErrorDiagnostic(fmt::format("{} of resource type \"{}\" is not implemented yet", rpc, type_name))},
      response->mutable_diagnostics());
  return grpc::Status::OK;
}

}  // namespace

grpc::Status ProviderServer::UpgradeResourceState(Ctx*,
                                                  const tfplugin5::UpgradeResourceState::Request* request,
                                                  tfplugin5::UpgradeResourceState::Response* response) {
  return NotImplemented("UpgradeResourceState", request->type_name(), response);
}

grpc::Status ProviderServer::ReadResource(Ctx*, const tfplugin5::ReadResource::Request* request,
                                          tfplugin5::ReadResource::Response* response) {
  return NotImplemented("ReadResource", request->type_name(), response);
}

grpc::Status ProviderServer::PlanResourceChange(Ctx*, const tfplugin5::PlanResourceChange::Request* request,
                                                tfplugin5::PlanResourceChange::Response* response) {
  return NotImplemented("PlanResourceChange", request->type_name(), response);
}

grpc::Status ProviderServer::ApplyResourceChange(Ctx*, const tfplugin5::ApplyResourceChange::Request* request,
                                                 tfplugin5::ApplyResourceChange::Response* response) {
  return NotImplemented("ApplyResourceChange", request->type_name(), response);
}

grpc::Status ProviderServer::ImportResourceState(Ctx*, const tfplugin5::ImportResourceState::Request* request,
                                                 tfplugin5::ImportResourceState::Response* response) {
  return NotImplemented("ImportResourceState", request->type_name(), response);
}

}  // namespace sdk::schema
