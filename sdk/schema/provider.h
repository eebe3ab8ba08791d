// The provider definition: the settings schema, the registry of resource types and the configure hook.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

struct ConfigureResult {
  Meta meta;
  Diagnostics diagnostics;
};

// Called on each configuration of the provider with the settings (defaults resolved) and the host's version.
// An error diagnostic leaves the provider unconfigured; otherwise the meta value is handed to every later
// step.
using ConfigureFunc = std::function<ConfigureResult(const Context& ctx, ResourceData& settings,
                                                    std::string_view terraform_version)>;

struct Provider {
  SchemaMap schema;
  std::map<std::string, Resource, std::less<>> resources;
  ConfigureFunc configure;
};

// Makes the provider definition; called once when the service is set up.
using ProviderFactory = std::function<Provider()>;

}  // namespace sdk::schema
