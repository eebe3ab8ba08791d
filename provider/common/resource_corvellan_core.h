// Schema blocks that several resources share: the selector term, the reclaim policy, the status condition,
// the resource binding and a claim's choice of allocation, each the element of a list that its user declares
// with its own presence and item limits, the validation hooks of lists of blocks and the diff suppression of
// annotations the platform adds. Every builder returns a new block that nothing else shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/schema/schema.h"

namespace provider {

// One term of a label selector: key, operator and at least one value.
sdk::schema::Resource resourceComputeMatchExpressionSchema();
// What happens to an allocated prefix once nothing uses it: an action and an optional retention period.
sdk::schema::Resource resourceComputeNetworkAllocationReclaimPolicy();
// One status condition as the API reports it.
sdk::schema::Resource resourceComputeCondition();
// The resource an allocation claim is bound to.
sdk::schema::Resource resourceComputeNetworkAllocationResourceBinding();
// Where a claim's addresses come from: the `name` of an allocation, a `selector` of allocations by class and
// selector terms, or a `template` that describes one. The three keys do not exclude one another here; a
// claim resource adds its own conflicts.
sdk::schema::Resource resourceComputeNetworkAllocationChoice();

// A list of at most one block: how the schema spells one nested block.
sdk::schema::Schema SingleBlock(sdk::schema::Resource block);

// A hook for a list of blocks that refuses two blocks with the same text under `member`, naming the
// duplicate; `what` names the blocks in the message ("container", "port"). Unknown members are not compared.
// `within` names a single nested block of each element that holds the member ("docker_registry"); empty: the
// element itself. Under `within` an unset member counts as the empty text.
sdk::schema::ValidateFunc validateUniqueBlockMember(std::string member, std::string what,
                                                    std::string within = "");

// A hook for a list of blocks that refuses a block holding a block under none of `members`, with
// "\"<flat key of the block>\": needs <member> or <member>": what such a block asks for cannot be sent, and
// dropping it would plan it again on every run. Unknown members are not judged.
sdk::schema::ValidateFunc validateBlockHoldsOneOf(std::vector<std::string> members);

// A hook for an optional + computed block that only the platform fills (a workload's instances, a status):
// refuses any configured block, naming it. Accepted, such a block would plan a change on every run.
sdk::schema::ValidateFunc validatePlatformFilledBlock();

// The core of an `annotations` diff-suppression hook: true for the annotation count ("annotations.%") and for
// every entry whose key `ignored(key)` accepts, whatever the values; false for every other attribute key.
template <class Ignored>
bool suppressAnnotationEntries(std::string_view key, const Ignored& ignored) {
  constexpr std::string_view kPrefix = "annotations.";
  if (!key.starts_with(kPrefix)) return false;
  std::string_view entry = key.substr(kPrefix.size());
  return entry == "%" || ignored(entry);
}

}  // namespace provider
