// corvellan_compute_network_allocation_claim through the plugin binary: the allocation a claim names,
// selects or describes is sent as configured and read back without adding a block the configuration lacks;
// an update carries only what the platform changes in place.
#include <fmt/format.h>

#include "tests/provider/network_allocation/e2e_fixture.h"

namespace allocation_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The stack is written out here, so this path has to change together with kStack.
const std::string kClaims = "/ipam/v1/stacks/5ac0-0001/allocation_claims";

// A claim without an allocation block, which the tests add as they need it. Its resource binding
// has a type but no name, which lets the create test check that an unset name stays null.
json Claim(std::string slug) {
  json claim = json::parse(R"({"name": "Web", "ip_family": "IPv4", "prefix_length": 32,
                               "resource_binding": [{"type": "workload"}]})");
  claim["slug"] = std::move(slug);
  return claim;
}

TEST_F(AllocationE2E, AClaimSendsItsAllocationAsConfiguredAndPlansNothingAfterwards) {
  struct Case {
    const char* slug;
    json allocation;  // the `allocation` blocks
    json sent;        // the `spec` member's "allocation", or null for none
  };
  // The values "b", "a" are deliberately out of order, and the request must keep that order.
  // "Exists" keeps its values as configured too. A template gains a "spec" level on the way out,
  // and an empty selectors list although the configuration has none. The slugs differ because all
  // four claims live in the same stack.
  const Case cases[] = {
      {"named", json::parse(R"([{"name": "pool"}])"), json::parse(R"({"name": "pool"})")},
      {"selected", json::parse(R"([{"selector": [{"allocation_class": "private", "match_expressions": [
           {"key": "team", "operator": "In", "values": ["b", "a"]}, {"key": "tier", "operator": "Exists", "values": ["x"]}]}]}])"),
       json::parse(R"({"selector": {"allocationClass": "private", "matchExpressions": [
           {"key": "team", "operator": "In", "values": ["b", "a"]}, {"key": "tier", "operator": "Exists", "values": ["x"]}]}})")},
      {"templated",
       json::parse(R"([{"template": [{"allocation_class": "private", "ip_family": "IPv4", "prefix_length": 24,
                                      "reclaim_policy": [{"action": "DELETE"}]}]}])"),
       json::parse(
           R"({"template": {"spec": {"allocationClass": "private", "ipFamily": "IPv4", "prefixLength": 24,
                                             "reclaimPolicy": {"action": "DELETE"}, "selectors": []}}})")},
      {"unbound", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    json config = Claim(c.slug);
    // The unbound case holds a JSON null, which here means that the key is left out of the
    // configuration, not set to null.
    if (!c.allocation.is_null()) config["allocation"] = c.allocation;
    platform_.ClearRequests();
    auto created = Create(kClaim, config);
    ASSERT_FALSE(created.object.state.IsNull());
    EXPECT_EQ(Id(created.object), std::string("5ac0-0001/") + c.slug);
    const json spec = Body("POST", kClaims)["allocationClaim"]["spec"];
    // The key is looked up first because reading a missing key from a const json object is
    // undefined. A missing allocation becomes null, which matches the unbound case's `sent`.
    EXPECT_EQ(spec.contains("allocation") ? spec["allocation"] : json(), c.sent);
    EXPECT_EQ(spec["resourceBinding"], json({{"type", "workload"}}));
    EXPECT_FALSE(spec.contains("reclaimPolicy"));
    // The state's allocation block follows the configuration: none for the unbound claim, one for
    // the others. What the platform reports is found under status, checked next, so it cannot
    // appear as a block nobody configured.
    EXPECT_EQ(At(created.object.state, "allocation").Length(), c.allocation.is_null() ? 0u : 1u);
    EXPECT_EQ(Text(created.object, "status.0.allocation"),
              allocations_.Claim(kStack, c.slug)->at("status")["allocation"]);
    // The binding was sent without a name, so the state must hold null and not an empty string.
    EXPECT_TRUE(At(created.object.state, "resource_binding.0.name").IsNull());
    EXPECT_EQ(SettledPlan(kClaim, created.object, config), Action::NoOp);
  }
}

TEST_F(AllocationE2E, TwoWaysOfChoosingTheAllocationAreRefusedBeforeAnyRequest) {
  // Keyed by attribute name, so that a pair of names can pick its two values. The selector and the
  // template are complete blocks, which leaves the conflict as the sole reason to refuse them.
  const json ways = {{"name", "pool"},
                     {"selector", json::parse(R"([{"allocation_class": "c", "match_expressions": [
                                  {"key": "team", "operator": "In", "values": ["a"]}]}])")},
                     {"template", json::parse(R"([{"allocation_class": "c", "ip_family": "IPv4",
                                                   "prefix_length": 24, "reclaim_policy": [{"action": "DELETE"}]}])")}};
  const std::pair<const char*, const char*> pairs[] = {
      {"name", "selector"}, {"name", "template"}, {"selector", "template"}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " and " + b);
    json config = Claim("two");
    // The braces build a list of one allocation block holding both keys, not two blocks with one
    // key each.
    config["allocation"] = json::array({{{a, ways[a]}, {b, ways[b]}}});
    platform_.ClearRequests();
    auto plan = Plan(kClaim, Nothing(kClaim, config), config);
    std::vector<std::string> summaries;
    for (const auto& d : plan.diagnostics) summaries.push_back(d.summary);
    // Both sides of a conflict are reported, in the order of the pair. For name and selector, the
    // first message is on allocation.0.name and the second on allocation.0.selector.
    EXPECT_THAT(summaries,
                ElementsAre("\"allocation.0." + std::string(a) + "\": conflicts with allocation.0." + b,
                            "\"allocation.0." + std::string(b) + "\": conflicts with allocation.0." + a));
    EXPECT_THAT(Trail(), IsEmpty());
  }
}

TEST_F(AllocationE2E, AClaimUpdateCarriesNameMetadataReclaimPolicyAndBindingAndTheRestReplacesIt) {
  json config = Claim("web");
  config["allocation"] = json::parse(R"([{"name": "pool"}])");
  config["labels"] = {{"team", "web"}};
  auto created = Create(kClaim, config);

  json changed = config;
  changed["name"] = "Web front";
  changed.erase("labels");
  changed["reclaim_policy"] = json::parse(R"([{"action": "RETAIN"}])");
  changed["resource_binding"] = json::parse(R"([{"type": "workload", "name": "web"}])");
  platform_.ClearRequests();
  // Apply plans twice, and StatusAfresh covers the status block in both steps.
  host_->ExpectTolerated(StatusAfresh());
  auto updated = Apply(kClaim, created.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  const std::string path = fake::AllocationAPI::ClaimPath(kStack, "web");
  // Both maps are sent even when empty: labels to clear the one removed, annotations although none
  // were ever set. The IP family, prefix length and allocation are absent, since a change of those
  // replaces the claim, as the loop below checks.
  EXPECT_EQ(Body("PATCH", path), json::parse(R"({"allocationClaim": {
      "metadata": {"annotations": {}, "labels": {}}, "name": "Web front",
      "spec": {"reclaimPolicy": {"action": "RETAIN"}, "resourceBinding": {"name": "web", "type": "workload"}}}})"));
  EXPECT_EQ(Text(updated.object, "status.0.resource_binding.0.name"), "web");
  EXPECT_EQ(SettledPlan(kClaim, updated.object, changed), Action::NoOp);

  // These plans start from the updated state and the configuration that produced it, so the one
  // key changed is the only difference and must be the only replace path.
  const std::pair<const char*, json> forcing[] = {
      {"ip_family", "IPv6"}, {"prefix_length", 31}, {"allocation", json::parse(R"([{"name": "other"}])")}};
  for (const auto& [key, value] : forcing) {
    SCOPED_TRACE(key);
    json other = changed;
    other[key] = value;
    host_->ExpectTolerated({hostrun::UnknownBlock("plan", ".status")});
    auto plan = Plan(kClaim, updated.object, other);
    EXPECT_EQ(plan.action, Action::Replace);
    EXPECT_THAT(plan.replace_paths, ElementsAre(sdk::cty::Path().Attribute(key)));
  }
}

// The update is a PATCH that keeps what it leaves out, so a reclaim policy or resource binding left out of
// the configuration keeps the platform's: the update sends what the state holds, and nothing is planned after
// it.
TEST_F(AllocationE2E, AReclaimPolicyAndBindingLeftOutOfAClaimKeepThePlatformsAndPlanNothing) {
  json config = Claim("kept");
  config["allocation"] = json::parse(R"([{"name": "pool"}])");
  config["reclaim_policy"] = json::parse(R"([{"action": "RETAIN"}])");
  config["resource_binding"] = json::parse(R"([{"type": "workload", "name": "web"}])");
  // The create sets both blocks explicitly, so the state holds values for the update to fall back
  // on once they leave the configuration.
  auto created = Create(kClaim, config);

  json changed = config;
  changed["name"] = "Kept";
  changed.erase("reclaim_policy");
  changed.erase("resource_binding");
  // The update keeps both blocks, and the status with its conditions planned afresh; the plan after it keeps
  // all three.
  std::vector<std::string> kept;
  // These are for the plan after the update, which has no final plan. The loop below declares the
  // same three blocks for the two steps of Apply.
  for (const char* block : {".reclaim_policy", ".resource_binding", ".status"})
    kept.push_back(hostrun::KeptBlocks("plan", block));
  for (const char* step : {"plan", "final plan"}) {
    host_->ExpectTolerated({hostrun::KeptBlocks(step, ".reclaim_policy"),
                            hostrun::KeptBlocks(step, ".resource_binding"), hostrun::KeptBlocks(step, ".status")});
  }
  platform_.ClearRequests();
  auto updated = Apply(kClaim, created.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  const json spec = Body("PATCH", fake::AllocationAPI::ClaimPath(kStack, "kept"))["allocationClaim"]["spec"];
  // Neither block is in the configuration any more, so RETAIN and "web" can come only from the
  // prior state.
  EXPECT_EQ(spec, json::parse(R"({"reclaimPolicy": {"action": "RETAIN"},
                                  "resourceBinding": {"name": "web", "type": "workload"}})"));
  EXPECT_EQ(Text(updated.object, "reclaim_policy.0.action"), "RETAIN");
  EXPECT_EQ(Text(updated.object, "resource_binding.0.name"), "web");
  host_->ExpectTolerated({kept[0], kept[1], kept[2]});
  // PlanAction is called directly because SettledPlan declares the status block alone, and this
  // plan keeps the reclaim policy and the binding as well.
  EXPECT_EQ(PlanAction(kClaim, updated.object, changed), Action::NoOp);
}

TEST_F(AllocationE2E, AClaimImportedByStackAndSlugPlansNothing) {
  json config = Claim("web");
  // A selector is the deeper shape to import: the read has to rebuild the nested selector and
  // match_expressions blocks from the API's objects, with no configuration to copy them from.
  config["allocation"] = json::parse(R"([{"selector": [{"allocation_class": "private",
      "match_expressions": [{"key": "team", "operator": "In", "values": ["a"]}]}]}])");
  auto created = Create(kClaim, config);
  auto imported = host_->Import(kClaim, "5ac0-0001/web");
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  // Equality with the created state shows that create and import end in the same reading of the
  // claim, so the plan below has nothing to change.
  EXPECT_EQ(imported->object.state, created.object.state);
  EXPECT_EQ(SettledPlan(kClaim, imported->object, config), Action::NoOp);
}

}  // namespace
}  // namespace allocation_e2e
