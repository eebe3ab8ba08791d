/*
 * Maps a subnet between the resource's state and the API's record, and joins or splits the ID that
 * names it together with its network. A record is built from the state in one expression; the way
 * back goes through rows, each pairing a key with a function that makes its value. `network_id`
 * goes into the record but is not written back here.
 */
#include "provider/vpc/structure_compute_network_subnet.h"

#include "provider/common/composite_id.h"
#include "provider/common/structure_network_metadata.h"

namespace provider {

namespace cty = sdk::cty;

std::string formatNetworkSubnetID(std::string_view network_id, std::string_view subnet_id) {
  return joinCompositeID(network_id, subnet_id);
}

sdk::Result<std::pair<std::string, std::string>> parseNetworkSubnetID(std::string_view id) {
  return splitCompositeID(id, "<network ID>/<subnet ID>");
}

NetworkNetworkSubnet convertComputeNetworkSubnet(const sdk::schema::ResourceData& data) {
  return NetworkNetworkSubnet{
      .Metadata = convertComputeNetworkMetadata(data),
      .Name = data.Get("name").AsString(),
      .NetworkID = data.Get("network_id").AsString(),
      .Prefix = data.Get("prefix").AsString(),
      .Slug = data.Get("slug").AsString(),
  };
}

sdk::Status flattenComputeNetworkSubnet(sdk::schema::ResourceData& data, const NetworkNetworkSubnet& subnet) {
  // The functions capture `subnet` by reference, so the rows must not outlive this call.
  std::vector<StateRow> rows = {
      {"name", [&] { return cty::StringVal(subnet.Name); }},
      {"slug", [&] { return cty::StringVal(subnet.Slug); }},
      {"prefix", [&] { return cty::StringVal(subnet.Prefix); }},
  };
  appendComputeNetworkMetadataRows(rows, subnet.Metadata);
  return setInOrder(data, rows);
}

}  // namespace provider
