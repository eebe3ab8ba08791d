// GetSchema: the provider block and every resource type, as built when the service was set up.
#include "sdk/schema/provider_server.h"

namespace sdk::schema {

grpc::Status ProviderServer::GetSchema(Ctx*, const tfplugin5::GetProviderSchema::Request*,
                                       tfplugin5::GetProviderSchema::Response* response) {
  *response = schema_response_;
  return grpc::Status::OK;
}

}  // namespace sdk::schema
