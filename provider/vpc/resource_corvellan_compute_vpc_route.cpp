/*
 * Joins the route's schema to the shared steps for objects under a network, and keeps the
 * platform's own annotation out of plans. `RouteCalls` supplies the record type, conversions and
 * client calls, which `NetworkChildKind` and `WithSteps` bind to the schema. A route's answer
 * passes `check` before `flatten` stores it.
 */
#include "provider/vpc/resource_corvellan_compute_vpc_route.h"

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/resource_corvellan_core.h"
#include "provider/validation.h"
#include "provider/vpc/network_child_kind.h"
#include "provider/vpc/structure_compute_route.h"

namespace provider {
namespace {

using namespace ipam_client::virtual_private_cloud;
using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using sdk::schema::Schema;

struct RouteCalls {
  static constexpr std::string_view kWhat = "route";
  static constexpr std::string_view kCreated = "route";
  using Record = ipam_models::NetworkRoute;
  using CreateParams = CreateRouteParams;
  using GetParams = GetRouteParams;
  using UpdateParams = UpdateRouteParams;
  using DeleteParams = DeleteRouteParams;
  using GetDefault = GetRouteDefault;

  static Record convert(const ResourceData& data) { return convertComputeRoute(data); }
  // Has to pass before `flatten` runs: flattening the gateway selectors requires that none of
  // them, and none of their interface selectors, is null.
  static sdk::Status check(const Record& route) { return checkComputeRouteAnswer(route); }
  static sdk::Status flatten(ResourceData& data, const Record& route) {
    return flattenComputeRoute(data, route);
  }
  static auto parse(std::string_view id) { return parseRouteID(id); }
  static auto& record(auto& envelope) { return envelope.Route; }
  static void setID(auto& params, const std::string& id) { params.RouteID = id; }
  static auto create(ClientService& c, CreateParams p) { return c.CreateRoute(std::move(p)); }
  static auto get(ClientService& c, GetParams p) { return c.GetRoute(std::move(p)); }
  static auto update(ClientService& c, UpdateParams p) { return c.UpdateRoute(std::move(p)); }
  static auto remove(ClientService& c, DeleteParams p) { return c.DeleteRoute(std::move(p)); }
};

using Route = NetworkChildKind<RouteCalls>;

// Two nested lists: each `gateway_selectors` block holds its own list of match expressions. The
// inner list is required, so a block without it is refused, while the caller decides that the
// outer one is optional.
Schema GatewaySelectors() {
  return Schema::List(sdk::schema::Resource{
      .schema = {{"interface_selectors", Schema::List(resourceComputeMatchExpressionSchema()).Required()}}});
}

}  // namespace

sdk::schema::Resource resourceComputeVPCRoute() {
  sdk::schema::Resource r;
  r.schema = {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Optional().Computed().ForceNew()},
      {"network_id", Schema::String().Required().ForceNew().Validate(validateNotEmpty)},
      {"destination_prefixes", Schema::List(Schema::String()).Required().MinItems(1)},
      {"gateway_selectors", GatewaySelectors().Optional()},
      {"version", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations",
       Schema::Map(Schema::String()).Optional().DiffSuppress(suppressNetworkSlugAnnotationDiff)},
  };
  // Every update bumps the platform's version.
  r.changed_by_update = {"version"};
  return WithSteps<Route>(std::move(r));
}

// The platform adds its annotation to every route, so without this hook a configuration that
// leaves it out would show a difference after each read.
bool suppressNetworkSlugAnnotationDiff(std::string_view key, std::string_view, std::string_view,
                                       const ResourceData&) {
  // With one configured annotation the state holds two, so the count differs as well as the entry,
  // and both have to be suppressed. A change to a configured annotation still shows under that
  // annotation's own key.
  return suppressAnnotationEntries(key,
                                   [](std::string_view entry) { return entry == kNetworkSlugAnnotation; });
}

}  // namespace provider
