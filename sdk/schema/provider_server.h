// The provider service of the protocol, answered from a provider definition. Each RPC lives in its own file
// (server_*.cpp); the steps that plan, apply, read, import and upgrade resources slot in the same way.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/base/context.h"
#include "sdk/cty/type.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/lifecycle.h"
#include "sdk/schema/provider.h"
#include "sdk/tfplugin5/tfplugin5.grpc.pb.h"

namespace sdk::schema {

class ProviderServer : public tfplugin5::Provider::Service {
 public:
  explicit ProviderServer(Provider provider);

  using Status = grpc::Status;
  using Ctx = grpc::ServerContext;

  Status GetSchema(Ctx*, const tfplugin5::GetProviderSchema::Request*,
                   tfplugin5::GetProviderSchema::Response*) override;
  Status PrepareProviderConfig(Ctx*, const tfplugin5::PrepareProviderConfig::Request*,
                               tfplugin5::PrepareProviderConfig::Response*) override;
  Status Configure(Ctx*, const tfplugin5::Configure::Request*, tfplugin5::Configure::Response*) override;
  Status ValidateResourceTypeConfig(Ctx*, const tfplugin5::ValidateResourceTypeConfig::Request*,
                                    tfplugin5::ValidateResourceTypeConfig::Response*) override;
  Status ValidateDataSourceConfig(Ctx*, const tfplugin5::ValidateDataSourceConfig::Request*,
                                  tfplugin5::ValidateDataSourceConfig::Response*) override;
  Status ReadDataSource(Ctx*, const tfplugin5::ReadDataSource::Request*,
                        tfplugin5::ReadDataSource::Response*) override;
  Status UpgradeResourceState(Ctx*, const tfplugin5::UpgradeResourceState::Request*,
                              tfplugin5::UpgradeResourceState::Response*) override;
  Status ReadResource(Ctx*, const tfplugin5::ReadResource::Request*,
                      tfplugin5::ReadResource::Response*) override;
  Status PlanResourceChange(Ctx*, const tfplugin5::PlanResourceChange::Request*,
                            tfplugin5::PlanResourceChange::Response*) override;
  Status ApplyResourceChange(Ctx*, const tfplugin5::ApplyResourceChange::Request*,
                             tfplugin5::ApplyResourceChange::Response*) override;
  Status ImportResourceState(Ctx*, const tfplugin5::ImportResourceState::Request*,
                             tfplugin5::ImportResourceState::Response*) override;
  Status Stop(Ctx*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*) override;

  // Cancels the context of every call in flight; later calls get a fresh one. The host's Stop uses this, and
  // so should whatever learns that the process is ending.
  void CancelInFlight();

 protected:
  const Provider& provider() const { return provider_; }
  const cty::Type& ProviderType() const { return provider_type_; }
  // The type registered under `name`, or null.
  const ResourceType* FindResourceType(std::string_view name) const;
  // The meta value of the last successful configuration; null while the provider is unconfigured.
  std::shared_ptr<const Meta> CurrentMeta() const;
  // The context of one call: done when the provider is stopped or the call's deadline passes.
  Context CallContext(const Ctx* call) const;

 private:
  Provider provider_;
  CoreBlock provider_block_;
  cty::Type provider_type_;
  std::map<std::string, ResourceType, std::less<>> types_;
  tfplugin5::GetProviderSchema::Response schema_response_;

  mutable std::mutex mu_;
  std::shared_ptr<const Meta> meta_;
  Context stop_root_;
};

}  // namespace sdk::schema
