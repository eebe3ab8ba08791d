/*
 * Joins and splits the resource ID, and converts the metadata and conditions that allocations and
 * claims share. The kind of write decides whether empty maps and the version are part of the
 * metadata.
 */
#include "provider/network_allocation/structure_compute_network_allocation_core.h"

#include "provider/common/composite_id.h"

namespace provider {

std::string formatAllocationID(std::string_view stackID, std::string_view slug) {
  return joinCompositeID(stackID, slug);
}

sdk::Result<std::pair<std::string, std::string>> parseAllocationID(std::string_view id) {
  return splitCompositeID(id, "<stack ID>/<slug>");
}

ipam_models::Metav1Metadata convertComputeNetworkAllocationMetadata(const sdk::schema::ResourceData& data,
                                                                    AllocationWrite write) {
  // An update is a PATCH: an empty map is how it removes the last label. A create leaves empty maps out.
  auto map = [&](std::string_view key) -> std::optional<ipam_models::Metav1StringMapEntry> {
    auto entries = convertToMetaV1StringMap(data.Get(key));
    // With no labels configured, a create gets an unset field, while an update gets a set field
    // holding an empty map. Dropping the test on the write would make the two cases the same.
    if (entries.empty() && write == AllocationWrite::Create) return std::nullopt;
    return entries;
  };
  ipam_models::Metav1Metadata metadata{.Annotations = map("annotations"), .Labels = map("labels")};
  // An update leaves the version unset, so it does not send back the one held in state.
  if (write == AllocationWrite::Create) metadata.Version = data.Get("version").AsString();
  return metadata;
}

sdk::cty::Value flattenComputeNetworkAllocationConditions(
    const oa::List<ipam_models::V1Condition>& conditions) {
  using namespace flatten;
  std::vector<cty::Value> blocks;
  for (const auto& c : conditions.value_or(std::vector<std::optional<ipam_models::V1Condition>>{})) {
    // Null entries are skipped: three entries with a null in the middle give two blocks. An absent
    // list gives no blocks.
    if (!c) continue;
    blocks.push_back(Block({
        {"type", Text(c->Type)},
        {"status", Text(c->Status ? c->Status->str() : std::string())},
        {"observed_version", Text(c->ObservedVersion)},
        {"last_transition_time", Text(c->LastTransitionTime.String())},
        {"reason", Text(c->Reason)},
        {"message", Text(c->Message)},
    }));
  }
  return Blocks(std::move(blocks));
}

}  // namespace provider
