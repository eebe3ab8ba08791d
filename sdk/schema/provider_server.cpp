#include "sdk/schema/provider_server.h"

#include "sdk/schema/proto_convert.h"

namespace sdk::schema {

ProviderServer::ProviderServer(Provider provider)
    : provider_(std::move(provider)),
      provider_block_(ToCoreBlock(provider_.schema, BlockKind::Provider)),
      provider_type_(ImpliedType(provider_block_)),
      stop_root_(Context().WithCancel()) {
  for (const auto& [name, resource] : provider_.resources) {
    types_.emplace(name, MakeResourceType(name, resource));
  }
  // The schema never changes, so its answer is built once.
  ToProto(provider_block_, schema_response_.mutable_provider()->mutable_block());
  for (const auto& [name, t] : types_) {
    auto& s = (*schema_response_.mutable_resource_schemas())[name];
    s.set_version(t.resource->schema_version);
    ToProto(t.block, s.mutable_block());
  }
  // Every call is answered from the definition alone, so a host may reuse a cached schema.
  schema_response_.mutable_server_capabilities()->set_get_provider_schema_optional(true);
}

const ResourceType* ProviderServer::FindResourceType(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::shared_ptr<const Meta> ProviderServer::CurrentMeta() const {
  std::lock_guard lock(mu_);
  return meta_;
}

}  // namespace sdk::schema
