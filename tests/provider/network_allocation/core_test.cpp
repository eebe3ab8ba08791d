// The pieces allocations and claims share: the short operation name, the "stack/slug" ID and the reclaim
// policy conversions.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/v1_reclaim_policy.h"
#include "provider/network_allocation/ipam_operation.h"
#include "provider/network_allocation/structure_compute_network_allocation_core.h"

namespace {

namespace cty = sdk::cty;
using namespace provider;
using ipam_models::ReclaimPolicyReclaimPolicyAction;
using ipam_models::V1ReclaimPolicy;

// Text without a match comes back unchanged, the empty text included, so a name that is already
// short passes through. Around a match the rest is dropped:
// "ipam/v1/stacks/ab/operations/operation-12/wait?x" gives "operation-12". An empty stack segment,
// as in "stacks//operations/operation-1", is no match.
TEST(ExtractOperationName, TakesTheLeftmostShortNameAnywhereInTheText) {
  struct Case {
    const char* name;
    const char* short_name;
  };
  const Case cases[] = {
      {"stacks/0a1b-2c3d/operations/operation-9f3e-77aa", "operation-9f3e-77aa"},
      {"operation-9f3e", "operation-9f3e"},
      // Capitals are outside the pattern: the name is used as given.
      {"stacks/0A1B/operations/operation-9f3e", "stacks/0A1B/operations/operation-9f3e"},
      {"ipam/v1/stacks/ab/operations/operation-12/wait?x", "operation-12"},
      {"x stacks/a/operations/operation-1 stacks/b/operations/operation-2", "operation-1"},
      {"stacks//operations/operation-1", "stacks//operations/operation-1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(extractOperationName(c.name), c.short_name) << c.name;
}

// Two rules are checked, each with its own message: the ID must split into exactly two parts, and
// neither part may be empty. "a/b/c" breaks the first with 3 parts, "/my-slug" the second. The
// empty ID counts as one part, so it is reported by its count and not as an empty part.
TEST(AllocationID, JoinsAndSplitsOnTheOneSlash) {
  EXPECT_EQ(formatAllocationID("stack-1", "my-slug"), "stack-1/my-slug");
  struct Case {
    const char* id;
    const char* stack;
    const char* slug;
    const char* error;
  };
  const Case cases[] = {
      {"stack-1/my-slug", "stack-1", "my-slug", nullptr},
      {"/my-slug", nullptr, nullptr, "expected the form <stack ID>/<slug>, with neither part empty"},
      {"stack-1/", nullptr, nullptr, "expected the form <stack ID>/<slug>, with neither part empty"},
      {"a/b/c", nullptr, nullptr, "found 3 parts instead of 2"},
      {"my-slug", nullptr, nullptr, "found 1 parts instead of 2"},
      {"", nullptr, nullptr, "found 1 parts instead of 2"},
  };
  for (const Case& c : cases) {
    auto parsed = parseAllocationID(c.id);
    // A row with an error text expects the split to fail, and its stack and slug stay null. The
    // continue keeps such a row from reaching the checks below, which read a parsed pair.
    if (c.error != nullptr) {
      // Fatal, because the next line reads the error, which a successful result does not have.
      ASSERT_FALSE(parsed) << c.id;
      EXPECT_EQ(parsed.error().message(), c.error);
      continue;
    }
    ASSERT_TRUE(parsed) << c.id << ": " << parsed.error().message();
    EXPECT_EQ(parsed->first, c.stack);
    EXPECT_EQ(parsed->second, c.slug);
  }
  // A slug holding "/" makes an ID that can never be split again: the schema refuses such a slug.
  EXPECT_FALSE(parseAllocationID(formatAllocationID("stack-1", "a/b")));
}

// Builds the list of blocks the conversions take, one block per pair of action and period. The
// element type is passed to the list separately, so a list without blocks still has a type.
cty::Value Policies(std::vector<std::pair<std::string, std::string>> items) {
  const cty::Type item =
      cty::Type::Object({{"action", cty::Type::String()}, {"idle_retention_period", cty::Type::String()}});
  std::vector<cty::Value> blocks;
  for (auto& [action, period] : items) {
    blocks.push_back(cty::ObjectVal(
        item, {{"action", cty::StringVal(action)}, {"idle_retention_period", cty::StringVal(period)}}));
  }
  return cty::ListVal(item, std::move(blocks));
}

// The two directions treat emptiness differently. Towards the platform an empty text becomes an
// unset field; back into state an unset field becomes an empty text. Whether there is a policy at
// all depends on the number of blocks and not on their contents.
TEST(ReclaimPolicy, EmptyTextsAreLeftOutAndAnEmptyListGivesNone) {
  using Action = ReclaimPolicyReclaimPolicyAction;
  struct Case {
    cty::Value list;
    std::optional<V1ReclaimPolicy> policy;
  };
  // Compare the first and third rows: no block gives no policy, while a block with two empty texts
  // gives a policy with nothing set.
  const Case cases[] = {
      {Policies({}), std::nullopt},
      {Policies({{"DELETE", ""}}), V1ReclaimPolicy{.Action = Action("DELETE")}},
      {Policies({{"", ""}}), V1ReclaimPolicy{}},
      {Policies({{"RETAIN_FOR_IDLE_PERIOD", "1h"}}),
       V1ReclaimPolicy{.Action = Action("RETAIN_FOR_IDLE_PERIOD"), .IdleRetentionPeriod = "1h"}},
      // Sent as given; the platform judges the action.
      {Policies({{"keep", ""}}), V1ReclaimPolicy{.Action = Action("keep")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(c.list), c.policy)
        << c.list.ToDebugString();
  }

  // The model type is spelled out here because nullopt gives the template nothing to deduce it
  // from; the call below passes a typed optional and needs no argument.
  EXPECT_EQ(flattenComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(std::nullopt).Length(), 0u);
  const cty::Value flat = flattenComputeNetworkAllocationReclaimPolicy(
      std::optional<V1ReclaimPolicy>(V1ReclaimPolicy{.IdleRetentionPeriod = "2h"}));
  // Fatal, since the checks below index the first element. The policy was given no action, and its
  // block still holds the attribute, as the empty text.
  ASSERT_EQ(flat.Length(), 1u);
  EXPECT_EQ(flat.Elements()[0].Attr("action")->AsString(), "");
  EXPECT_EQ(flat.Elements()[0].Attr("idle_retention_period")->AsString(), "2h");
}

}  // namespace
