/*
 * Builds the claim records that a create and an update send, and writes a claim from an answer
 * back to state. The resource binding takes part in both directions and appears twice in an
 * answer, in the spec and in the status, so one pair of helpers converts it everywhere. State is
 * written through rows that setInOrder works through in order, with the status last.
 */
#include "provider/network_allocation/structure_compute_network_allocation_claim.h"

#include "provider/common/state_rows.h"
#include "provider/network_allocation/structure_compute_network_allocation_core.h"

namespace provider {

using namespace ipam_models;  // NOLINT: the records are this file's vocabulary
using sdk::schema::ResourceData;
using Choice = AllocationClaimSpecAllocationClaimSpecAllocation;

V1AllocationClaim convertComputeNetworkAllocationClaim(const ResourceData& data) {
  // Held in a local because a pointer to its first element is passed on below and must stay valid
  // until the record is built. An empty list passes a null pointer, meaning that no allocation
  // block was given.
  const sdk::cty::Value allocation = data.Get("allocation");
  return V1AllocationClaim{
      .Metadata = convertComputeNetworkAllocationMetadata(data, AllocationWrite::Create),
      .Name = data.Get("name").AsString(),
      .Slug = data.Get("slug").AsString(),
      .Spec =
          V1AllocationClaimSpec{
              .Allocation = convertComputeNetworkAllocationClaimSpecAllocation<Choice>(
                  allocation.Length() > 0 ? &allocation.Elements().front() : nullptr),
              .IPFamily =
                  convertComputeNetworkAllocationIPFamily<ipam_models::V1IPFamily>(data.Get("ip_family")),
              .PrefixLength = record::Int32(data.Get("prefix_length")),
              .ReclaimPolicy =
                  convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(data.Get("reclaim_policy")),
              .ResourceBinding = convertComputeNetworkAllocationResourceBinding(data.Get("resource_binding")),
          },
  };
}

// The slug, family, prefix length and allocation are left unset, because changing them forces a
// new claim. Unlike the allocation's update, this one also carries the resource binding.
V1AllocationClaim convertComputeNetworkAllocationClaimUpdate(const ResourceData& data) {
  return V1AllocationClaim{
      .Metadata = convertComputeNetworkAllocationMetadata(data, AllocationWrite::Update),
      .Name = data.Get("name").AsString(),
      .Spec =
          V1AllocationClaimSpec{
              .ReclaimPolicy =
                  convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(data.Get("reclaim_policy")),
              .ResourceBinding = convertComputeNetworkAllocationResourceBinding(data.Get("resource_binding")),
          },
  };
}

std::optional<V1TypedResourceReference> convertComputeNetworkAllocationResourceBinding(
    const sdk::cty::Value& list) {
  // The block is computed when the configuration omits it, so it can be unknown as well as null or
  // empty. The checks come before the access below, since an empty list has no first element. With
  // no binding in the record, an update leaves the platform's binding as it is.
  if (list.IsNull() || list.IsUnknown() || list.Length() == 0) return std::nullopt;
  const sdk::cty::Value& item = list.Elements().front();
  return V1TypedResourceReference{.Name = record::Text(item, "name"), .Type = record::Text(item, "type")};
}

sdk::cty::Value flattenComputeNetworkAllocationResourceBinding(
    const std::optional<V1TypedResourceReference>& binding) {
  using namespace flatten;
  if (!binding) return None();
  // A binding with a type but no name becomes one block whose name is null rather than "", which
  // the state would treat as a different value.
  return One({{"type", Text(binding->Type)}, {"name", OptionalText(binding->Name)}});
}

// The binding here is the one the platform reports, separate from the top-level
// `resource_binding`, which is read from the spec. The keys must match the `status` block in the
// resource definition.
sdk::cty::Value flattenComputeNetworkAllocationClaimStatus(const V1AllocationClaimStatus& status) {
  using namespace flatten;
  return One({
      {"prefix", Text(status.Prefix)},
      {"allocation", Text(status.Allocation)},
      {"resource_binding", flattenComputeNetworkAllocationResourceBinding(status.ResourceBinding)},
      {"conditions", flattenComputeNetworkAllocationConditions(status.Conditions)},
  });
}

sdk::Status flattenComputeNetworkAllocationClaim(ResourceData& data, const V1AllocationClaim& claim) {
  using namespace flatten;
  const V1AllocationClaimSpec& spec = *claim.Spec;
  // The rows shared with allocations come first, so `name` to `annotations` are written before any
  // claim setting.
  std::vector<StateRow> rows = flattenComputeNetworkAllocationObjectRows(claim);
  // The last text of a row names its key in an error, as in "error setting ip family: <reason>".
  // An absent family is passed on as an empty text, so the optional is not dereferenced without a
  // value.
  rows.insert(
      rows.end(),
      {
          {"prefix_length", [&] { return Int(spec.PrefixLength); }, "prefix length"},
          {"ip_family", [&] { return Text(spec.IPFamily ? spec.IPFamily->str() : std::string()); },
           "ip family"},
          {"reclaim_policy", [&] { return flattenComputeNetworkAllocationReclaimPolicy(spec.ReclaimPolicy); },
           "reclaim policy"},
          {"resource_binding",
           [&] { return flattenComputeNetworkAllocationResourceBinding(spec.ResourceBinding); },
           "resource binding"},
          {"allocation", [&] { return flattenComputeNetworkAllocationClaimSpecAllocation(spec.Allocation); },
           "allocation claim allocation spec"},
      });
  // Without a status in the answer, the state keeps the one it has.
  if (claim.Status) {
    rows.push_back({"status", [&] { return flattenComputeNetworkAllocationClaimStatus(*claim.Status); }});
  }
  // The row functions refer to `claim` and `spec`, so the rows are used up here and must not be
  // kept for later.
  return setInOrder(data, rows);
}

}  // namespace provider
