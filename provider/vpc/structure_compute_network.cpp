/*
 * Translates a network between the resource data and the API record, one function for each
 * direction. The way back gathers rows, each a key with a function that makes its value, and
 * setInOrder stores them.
 */
#include "provider/vpc/structure_compute_network.h"

#include "provider/common/flatten_values.h"
#include "provider/common/structure_core.h"
#include "provider/common/structure_network_metadata.h"

namespace provider {
namespace {

namespace cty = sdk::cty;

std::string Text(const sdk::schema::ResourceData& data, std::string_view key) {
  return data.Get(key).AsString();
}

}  // namespace

// Leaves out the virtual network identifier, which the platform alone assigns; it appears only in
// the way back.
NetworkNetwork convertComputeNetwork(const sdk::schema::ResourceData& data) {
  return NetworkNetwork{
      .IPFamilies = convertToStringArray(data.Get("ip_families")),
      .IPV6Subnet = Text(data, "ipv6_subnet"),
      .Metadata = convertComputeNetworkMetadata(data),
      .Name = Text(data, "name"),
      .RootSubnet = Text(data, "root_subnet"),
      .Slug = Text(data, "slug"),
  };
}

sdk::Status flattenComputeNetwork(sdk::schema::ResourceData& data, const NetworkNetwork& network) {
  // The functions capture `network` by reference, so the rows must be used up before this function
  // returns and must not be kept.
  std::vector<StateRow> rows = {
      {"name", [&] { return cty::StringVal(network.Name); }},
      {"slug", [&] { return cty::StringVal(network.Slug); }},
      {"root_subnet", [&] { return cty::StringVal(network.RootSubnet); }},
      {"virtual_network_identifier", [&] { return cty::IntVal(network.VirtualNetworkIdentifier); }},
  };
  appendComputeNetworkMetadataRows(rows, network.Metadata);
  // A network without an IPv6 subnet reads as one whose configuration leaves it out, after an import too.
  rows.emplace_back("ipv6_subnet", [&] { return flatten::OptionalText(network.IPV6Subnet); });
  rows.emplace_back("ip_families", [&] { return flattenStringArray(network.IPFamilies); });
  return setInOrder(data, rows);
}

}  // namespace provider
