/*
 * Moves networking metadata between resource data and the API record. The maps pass through the
 * workload form in both directions, because the shared state converters used here work on that
 * form.
 */
#include "provider/common/structure_network_metadata.h"

#include "provider/common/structure_core.h"

namespace provider {
namespace {

namespace cty = sdk::cty;

NetworkStringMapEntry NetworkMap(const sdk::schema::ResourceData& data, std::string_view key) {
  return convertWorkloadToIPAMStringMapEntry(convertToStringMap(data.Get(key)));
}

cty::Value StateMap(const std::optional<NetworkStringMapEntry>& map) {
  return flattenStringMap(convertIPAMToWorkloadStringMapEntry(map));
}

}  // namespace

NetworkMetadata convertComputeNetworkMetadata(const sdk::schema::ResourceData& data) {
  return NetworkMetadata{
      .Annotations = NetworkMap(data, "annotations"),
      .Labels = NetworkMap(data, "labels"),
      .Version = data.GetChange("version").first.AsString(),
  };
}

// The builders read the metadata only when setInOrder runs them, so the optional must still hold a
// value then. An absent map is stored as an empty one.
void appendComputeNetworkMetadataRows(std::vector<StateRow>& rows,
                                      const std::optional<NetworkMetadata>& metadata) {
  if (!metadata) return;
  rows.emplace_back("labels", [&] { return StateMap(metadata->Labels); });
  rows.emplace_back("annotations", [&] { return StateMap(metadata->Annotations); });
  rows.emplace_back("version", [&] { return cty::StringVal(metadata->Version); });
}

}  // namespace provider
