// What allocations and allocation claims have in common: the resource ID ("stack/slug"), the metadata a
// write sends and the conditions of a status; and, through structure_allocation_choice.h, the conversions
// they share with the claim templates of workloads.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/ipam/ipam_models/metav1_metadata.h"
#include "api/ipam/ipam_models/v1_condition.h"
#include "provider/common/state_rows.h"
#include "provider/common/structure_allocation_choice.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// The stack ID, "/" and the slug.
std::string formatAllocationID(std::string_view stackID, std::string_view slug);
// The stack ID and the slug: exactly two parts separated by "/", else "found <n> parts instead of 2"; neither
// part may be empty, since the request would then address the stack's collection or another stack instead of
// one object.
sdk::Result<std::pair<std::string, std::string>> parseAllocationID(std::string_view id);

enum class AllocationWrite { Create, Update };
// The labels and annotations of an allocation or a claim, and on create its version (empty then). A create
// leaves empty maps out; an update sends them, so that the removal of the last label reaches the platform.
ipam_models::Metav1Metadata convertComputeNetworkAllocationMetadata(const sdk::schema::ResourceData& data,
                                                                    AllocationWrite write);

// The rows an allocation and a claim write first, alike: `name` to `annotations`, read from `object` (an
// allocation or a claim, with its metadata), which must outlive the rows.
template <class Object>
std::vector<StateRow> flattenComputeNetworkAllocationObjectRows(const Object& object) {
  using namespace flatten;
  const Object* o = &object;
  return {
      {"name", [o] { return Text(o->Name); }},
      {"slug", [o] { return Text(o->Slug); }},
      {"version", [o] { return Text(o->Metadata->Version); }},
      {"resource_name", [o] { return Text(o->Metadata->ResourceName); }, "resource name"},
      {"labels", [o] { return flattenMetaV1StringMap(o->Metadata->Labels); }},
      {"annotations", [o] { return flattenMetaV1StringMap(o->Metadata->Annotations); }},
  };
}

// The `conditions` of a status block, in the answer's order; a condition's time in RFC 3339 with three
// fraction digits.
sdk::cty::Value flattenComputeNetworkAllocationConditions(
    const oa::List<ipam_models::V1Condition>& conditions);

}  // namespace provider
