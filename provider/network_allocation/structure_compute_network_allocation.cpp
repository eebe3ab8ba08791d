/*
 * Translates between resource data and allocation records in both directions. Create and update
 * have separate conversions because an update may carry only the settings that can change in
 * place. The way back builds a list of rows, each pairing a state key with a function that
 * computes its value, and setInOrder then writes them one by one.
 */
#include "provider/network_allocation/structure_compute_network_allocation.h"

#include "provider/common/state_rows.h"
#include "provider/network_allocation/structure_compute_network_allocation_core.h"

namespace provider {

using namespace ipam_models;  // NOLINT: the records are this file's vocabulary
using sdk::schema::ResourceData;

V1Allocation convertComputeNetworkAllocation(const ResourceData& data) {
  return V1Allocation{
      .Metadata = convertComputeNetworkAllocationMetadata(data, AllocationWrite::Create),
      .Name = data.Get("name").AsString(),
      .Slug = data.Get("slug").AsString(),
      .Spec =
          V1AllocationSpec{
              .AllocationClass = data.Get("allocation_class").AsString(),
              .IPFamily =
                  convertComputeNetworkAllocationIPFamily<ipam_models::V1IPFamily>(data.Get("ip_family")),
              .PrefixLength = record::Int32(data.Get("prefix_length")),
              .ReclaimPolicy =
                  convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(data.Get("reclaim_policy")),
              .Selectors = convertComputeMetaV1MatchExpression(data.Get("selectors")),
          },
  };
}

// The slug, class, family, prefix length and selectors stay unset, since changing one of them
// forces a new allocation. A prefix length going from 24 to 26 therefore ends in a create, while a
// new reclaim policy comes through here.
V1Allocation convertComputeNetworkAllocationUpdate(const ResourceData& data) {
  return V1Allocation{
      .Metadata = convertComputeNetworkAllocationMetadata(data, AllocationWrite::Update),
      .Name = data.Get("name").AsString(),
      .Spec =
          V1AllocationSpec{
              .ReclaimPolicy =
                  convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(data.Get("reclaim_policy")),
          },
  };
}

// The keys must match the schema of the `status` block in the resource definition, so a key added
// there needs its entry here.
sdk::cty::Value flattenComputeNetworkAllocationStatus(const V1AllocationStatus& status) {
  using namespace flatten;
  return One({
      {"prefix", Text(status.Prefix)},
      {"parent_allocation", Text(status.ParentAllocation)},
      {"conditions", flattenComputeNetworkAllocationConditions(status.Conditions)},
  });
}

sdk::Status flattenComputeNetworkAllocation(ResourceData& data, const V1Allocation& allocation) {
  using namespace flatten;
  // The rows below read through this reference, so they must be used before the function returns
  // and `allocation` goes out of reach.
  const V1AllocationSpec& spec = *allocation.Spec;
  std::vector<StateRow> rows = flattenComputeNetworkAllocationObjectRows(allocation);
  rows.insert(
      rows.end(),
      {
          {"allocation_class", [&] { return Text(spec.AllocationClass); }, "allocation class"},
          {"prefix_length", [&] { return Int(spec.PrefixLength); }, "prefix length"},
          {"ip_family", [&] { return Text(spec.IPFamily ? spec.IPFamily->str() : std::string()); },
           "ip family"},
          {"reclaim_policy", [&] { return flattenComputeNetworkAllocationReclaimPolicy(spec.ReclaimPolicy); },
           "reclaim policy"},
          {"selectors", [&] { return flattenComputeMetaV1MatchExpressionsOrdered(spec.Selectors); }},
      });
  // Without a status in the answer, the state keeps the one it has.
  if (allocation.Status) {
    // Added last, so the status is written only after every other key has been.
    rows.push_back({"status", [&] { return flattenComputeNetworkAllocationStatus(*allocation.Status); }});
  }
  // If `prefix_length` cannot be written, `name` to `allocation_class` are already in the state,
  // and `ip_family` to `status` are not touched.
  return setInOrder(data, rows);
}

}  // namespace provider
