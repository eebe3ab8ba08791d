#include "provider/provider.h"

#include <memory>

#include "provider/network_allocation/resource_corvellan_compute_network_allocation.h"
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim.h"
#include "provider/network_policy/resource_corvellan_compute_network_policy.h"
#include "provider/object_storage/resource_corvellan_object_storage_bucket.h"
#include "provider/version.h"
#include "provider/vpc/resource_corvellan_compute_vpc_network.h"
#include "provider/vpc/resource_corvellan_compute_vpc_network_subnet.h"
#include "provider/vpc/resource_corvellan_compute_vpc_route.h"
#include "provider/workload/resource_corvellan_compute_workload.h"
#include "sdk/log/log.h"

namespace provider {
namespace {

using sdk::schema::Schema;

sdk::schema::SchemaMap Settings() {
  // All five are optional, so the schema alone refuses none that is missing. Only access_token has
  // no environment variable behind it, and only base_url names a fixed fallback as well.
  return {
      {"client_id", Schema::String().Optional().Sensitive().EnvDefault("CORVELLAN_CLIENT_ID")},
      {"client_secret", Schema::String().Optional().Sensitive().EnvDefault("CORVELLAN_CLIENT_SECRET")},
      {"access_token", Schema::String().Optional().Sensitive()},
      {"stack_id", Schema::String().Optional().EnvDefault("CORVELLAN_STACK_ID")},
      {"base_url", Schema::String().Optional().EnvDefault("CORVELLAN_BASE_URL",
                                                          sdk::cty::StringVal(std::string(kDefaultBaseURL)))},
  };
}

// The resource types the provider serves, each under the name a configuration gives it.
std::map<std::string, sdk::schema::Resource, std::less<>> Registry() {
  // The map sorts by name, so the order of these lines has no effect on lookups. Of two entries
  // with the same name, one would be dropped without an error.
  return {
      {"corvellan_compute_workload", resourceComputeWorkload()},
      {"corvellan_compute_vpc_network", resourceComputeVPCNetwork()},
      {"corvellan_compute_vpc_network_subnet", resourceComputeVPCNetworkSubnet()},
      {"corvellan_compute_vpc_route", resourceComputeVPCRoute()},
      {"corvellan_compute_network_policy", resourceComputeNetworkPolicy()},
      {"corvellan_object_storage_bucket", resourceObjectStorageBucket()},
      {"corvellan_compute_network_allocation", resourceComputeNetworkAllocation()},
      {"corvellan_compute_network_allocation_claim", resourceComputeNetworkAllocationClaim()},
  };
}

}  // namespace

sdk::schema::Provider Provider() {
  sdk::schema::Provider p;
  p.schema = Settings();
  p.resources = Registry();
  // The lambda captures nothing: each call builds its own Config, and no state is shared with this
  // definition.
  p.configure = [](const sdk::Context&, sdk::schema::ResourceData& settings,
                   std::string_view terraformVersion) {
    return configureProvider(settings, terraformVersion);
  };
  return p;
}

sdk::schema::ConfigureResult configureProvider(const sdk::schema::ResourceData& settings,
                                               std::string_view terraformVersion) {
  auto text = [&](std::string_view key) { return settings.Get(key).AsString(); };
  auto c = std::make_shared<Config>();
  c->StackID = text("stack_id");
  c->BaseURL = text("base_url");
  c->AccessToken = text("access_token");
  c->ClientID = text("client_id");
  c->ClientSecret = text("client_secret");

  sdk::log::Line("[INFO] configuring corvellan provider");
  // Runs before the Config is shared, so one that fails the check never leaves this function.
  auto warnings = LoadAndValidate(*c, terraformVersion);
  if (!warnings) {
    // With the meta value left empty, ConfigFromMeta gives null.
    return {.meta = {},
            .diagnostics = {sdk::schema::ErrorDiagnostic("unable to validate configuration: " +
                                                         warnings.error().message())}};
  }
  sdk::schema::Diagnostics diagnostics;
  for (auto& w : *warnings) diagnostics.push_back(sdk::schema::WarningDiagnostic(std::move(w)));
  // The conversion to a pointer to const matters beyond read-only access: any_cast matches the
  // exact type only, so storing a std::shared_ptr<Config> would make ConfigFromMeta return null.
  return {.meta = std::shared_ptr<const Config>(std::move(c)), .diagnostics = std::move(diagnostics)};
}

}  // namespace provider
