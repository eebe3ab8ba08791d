/*
 * Maps a route between the resource's state and the API's record, including the gateway selectors
 * nested inside it. On the way out, each configured block becomes a selector with its own match
 * expressions. On the way back, an answer has to pass checkComputeRouteAnswer before
 * flattenComputeRoute, because the flattening itself reports no null items.
 */
#include "provider/vpc/structure_compute_route.h"

#include <vector>

#include "provider/common/composite_id.h"
#include "provider/common/flatten_values.h"
#include "provider/common/structure_core.h"
#include "provider/common/structure_network_metadata.h"

namespace provider {

namespace cty = sdk::cty;

std::string formatRouteID(std::string_view network_id, std::string_view route_id) {
  return joinCompositeID(network_id, route_id);
}

sdk::Result<std::pair<std::string, std::string>> parseRouteID(std::string_view id) {
  return splitCompositeID(id, "<network ID>/<route ID>");
}

RouteGatewaySelector convertResourceDataToGatewaySelector(const cty::Value& block) {
  // The list starts present but empty, so a block without `interface_selectors` gives an empty
  // list, not an unset one.
  RouteGatewaySelector selector{.InterfaceSelectors = std::vector<std::optional<NetworkMatchExpression>>{}};
  if (const cty::Value* terms = block.Attr("interface_selectors")) {
    selector.InterfaceSelectors = convertComputeNetworkMatchExpression(*terms);
  }
  return selector;
}

ipam_models::oa::List<RouteGatewaySelector> convertResourceDataToGatewaySelectors(const cty::Value& blocks) {
  std::vector<std::optional<RouteGatewaySelector>> out;
  for (const cty::Value& block : blocks.Elements())
    out.push_back(convertResourceDataToGatewaySelector(block));
  return out;
}

NetworkRoute convertComputeRoute(const sdk::schema::ResourceData& data) {
  return NetworkRoute{
      .DestinationPrefixes = convertToStringArray(data.Get("destination_prefixes")),
      .GatewaySelectors = convertResourceDataToGatewaySelectors(data.Get("gateway_selectors")),
      .Metadata = convertComputeNetworkMetadata(data),
      .Name = data.Get("name").AsString(),
      .NetworkID = data.Get("network_id").AsString(),
      .Slug = data.Get("slug").AsString(),
  };
}

cty::Value flattenGatewaySelector(const RouteGatewaySelector& selector) {
  return flatten::Block(
      {{"interface_selectors", flattenComputeNetworkMatchExpressionsOrdered(selector.InterfaceSelectors)}});
}

// An absent list gives no blocks. A null item is skipped, which moves later ones up: from {a,
// null, b}, b would land at index 1 instead of 2. The check below exists to stop such an answer
// first.
cty::Value flattenGatewaySelectors(const ipam_models::oa::List<RouteGatewaySelector>& selectors) {
  std::vector<cty::Value> blocks;
  for (const auto& selector : selectors.value_or(std::vector<std::optional<RouteGatewaySelector>>{})) {
    if (selector) blocks.push_back(flattenGatewaySelector(*selector));
  }
  return flatten::Blocks(std::move(blocks));
}

// Absent lists count as empty at both levels and pass; a null item inside a list is what fails,
// and the first one found ends the check.
sdk::Status checkComputeRouteAnswer(const NetworkRoute& route) {
  for (const auto& selector :
       route.GatewaySelectors.value_or(std::vector<std::optional<RouteGatewaySelector>>{})) {
    if (!selector) return sdk::Fail("the answer holds a null gateway selector");
    for (const auto& term :
         selector->InterfaceSelectors.value_or(std::vector<std::optional<NetworkMatchExpression>>{})) {
      if (!term) return sdk::Fail("the answer holds a null interface selector");
    }
  }
  return {};
}

sdk::Status flattenComputeRoute(sdk::schema::ResourceData& data, const NetworkRoute& route) {
  // The row functions refer to `route`, so it has to stay alive until setInOrder returns.
  std::vector<StateRow> rows = {
      {"name", [&] { return cty::StringVal(route.Name); }},
      {"slug", [&] { return cty::StringVal(route.Slug); }},
      {"destination_prefixes", [&] { return flattenStringArray(route.DestinationPrefixes); }},
      {"gateway_selectors", [&] { return flattenGatewaySelectors(route.GatewaySelectors); }},
  };
  appendComputeNetworkMetadataRows(rows, route.Metadata);
  return setInOrder(data, rows);
}

}  // namespace provider
