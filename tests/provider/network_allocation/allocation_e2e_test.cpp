// corvellan_compute_network_allocation through the plugin binary: every write awaited on its operation, the
// object addressed by the stack and slug of its ID, and plans that settle against what the platform fills in.
#include "tests/provider/network_allocation/e2e_fixture.h"

namespace allocation_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The base configuration, returned fresh on each call so that a test can edit its copy. The
// request bodies expected below repeat these values, so a change here has to be made there too.
// Blocks such as reclaim_policy are lists of one object in the configuration, while the API takes
// a plain object.
json Edge() {
  return json::parse(R"({
    "name": "Edge", "slug": "edge", "labels": {"team": "edge"},
    "allocation_class": "public", "ip_family": "IPv4", "prefix_length": 28,
    "reclaim_policy": [{"action": "RETAIN_FOR_IDLE_PERIOD", "idle_retention_period": "24h"}],
    "selectors": [{"key": "region", "operator": "In", "values": ["ams", "fra"]}]})");
}

std::string Path(std::string_view slug, std::string_view stack = kStack) {
  return fake::AllocationAPI::AllocationPath(stack, slug);
}

// The trail fixes the order: the POST, the wait on the operation it started, then a GET. The GET
// has to follow the wait, because the version, status and resource name checked below come from
// the platform.
TEST_F(AllocationE2E, ACreateIsSentWholeAwaitedOnItsShortNameAndReadBackAsThePlatformFilledItIn) {
  auto created = Create(kAllocation, Edge());
  ASSERT_FALSE(created.object.state.IsNull());
  const std::string operation = LastOperation();
  EXPECT_THAT(Trail(), ElementsAre("POST /ipam/v1/stacks/5ac0-0001/allocations",
                                   "GET " + WaitPath(kStack, operation), "GET " + Path("edge")));
  EXPECT_EQ(Body("POST", "/ipam/v1/stacks/5ac0-0001/allocations"), json::parse(R"({"allocation": {
      "metadata": {"labels": {"team": "edge"}}, "name": "Edge", "slug": "edge",
      "spec": {"allocationClass": "public", "ipFamily": "IPv4", "prefixLength": 28,
               "reclaimPolicy": {"action": "RETAIN_FOR_IDLE_PERIOD", "idleRetentionPeriod": "24h"},
               "selectors": [{"key": "region", "operator": "In", "values": ["ams", "fra"]}]}}})"));

  const json stored = *allocations_.Allocation(kStack, "edge");
  EXPECT_EQ(Id(created.object), "5ac0-0001/edge");
  EXPECT_EQ(Text(created.object, "version"), "1");
  EXPECT_EQ(Text(created.object, "resource_name"), "stacks/5ac0-0001/allocations/edge");
  EXPECT_EQ(Text(created.object, "status.0.prefix"), stored["status"]["prefix"]);
  EXPECT_EQ(Text(created.object, "status.0.conditions.0.type"), "Ready");
  EXPECT_EQ(Text(created.object, "status.0.conditions.0.observed_version"), "1");
  // The platform's seconds come back with three fraction digits.
  const std::string since = stored["status"]["conditions"][0]["lastTransitionTime"];
  // Dropping the final "Z" and appending ".000Z" turns a time ending in 12:00:05Z into one ending
  // in 12:00:05.000Z.
  EXPECT_EQ(Text(created.object, "status.0.conditions.0.last_transition_time"),
            since.substr(0, since.size() - 1) + ".000Z");

  // Planning the same configuration against the state just read must find no difference, or users
  // would see a change after each create.
  EXPECT_EQ(SettledPlan(kAllocation, created.object, Edge()), Action::NoOp);
}

// Without selector terms the create sends an empty list; a policy without a period sends the action alone.
TEST_F(AllocationE2E, AnAllocationWithoutSelectorsOrLabelsSendsAnEmptyListAndNoMaps) {
  json config = Edge();
  config.erase("selectors");
  config.erase("labels");
  config["reclaim_policy"] = json::parse(R"([{"action": "DELETE"}])");
  auto created = Create(kAllocation, config);
  const json sent = Body("POST", "/ipam/v1/stacks/5ac0-0001/allocations")["allocation"];
  // Labels and annotations are both unset, so neither key is sent, not even as an empty map. An
  // update differs: it sends an empty map to clear labels.
  EXPECT_EQ(sent["metadata"], json::object());
  EXPECT_EQ(sent["spec"]["selectors"], json::array());
  EXPECT_EQ(sent["spec"]["reclaimPolicy"], json({{"action", "DELETE"}}));
  EXPECT_EQ(At(created.object.state, "selectors").Length(), 0u);
  EXPECT_EQ(SettledPlan(kAllocation, created.object, config), Action::NoOp);
}

TEST_F(AllocationE2E, AnUpdateInPlaceCarriesTheNameMetadataAndReclaimPolicyAndClearsTheLastLabel) {
  auto created = Create(kAllocation, Edge());
  json changed = Edge();
  changed["name"] = "Edge v4";
  changed.erase("labels");
  changed["annotations"] = {{"owner", "ops"}};
  changed["reclaim_policy"][0]["action"] = "DELETE";
  // The period goes together with the action it belonged to, so the PATCH below is expected to
  // hold the action alone.
  changed["reclaim_policy"][0].erase("idle_retention_period");
  platform_.ClearRequests();

  // The tolerated problems have to be declared before Apply, which runs both the plan and the
  // final plan they name.
  host_->ExpectTolerated(StatusAfresh());
  auto updated = Apply(kAllocation, created.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  EXPECT_THAT(Trail(), ElementsAre("GET " + Path("edge"), "PATCH " + Path("edge"),
                                   "GET " + WaitPath(kStack, LastOperation()), "GET " + Path("edge")));
  // The erased labels travel as an empty map, because a PATCH that left the key out would keep the
  // old label. The selectors are still configured and unchanged, yet go out as null: their terms
  // are not part of an update.
  EXPECT_EQ(Body("PATCH", Path("edge")), json::parse(R"({"allocation": {
      "metadata": {"annotations": {"owner": "ops"}, "labels": {}}, "name": "Edge v4",
      "spec": {"reclaimPolicy": {"action": "DELETE"}, "selectors": null}}})"));
  EXPECT_EQ(allocations_.Allocation(kStack, "edge")->at("metadata")["labels"], json::object());
  EXPECT_EQ(Text(updated.object, "version"), "2");
  EXPECT_EQ(At(updated.object.state, "labels").Length(), 0u);
  EXPECT_EQ(Text(updated.object, "reclaim_policy.0.action"), "DELETE");
  EXPECT_EQ(SettledPlan(kAllocation, updated.object, changed), Action::NoOp);
}

// The update request cannot carry these keys, so a change of any of them replaces the allocation.
TEST_F(AllocationE2E, KeysTheUpdateDoesNotCarryReplaceTheAllocation) {
  // One allocation serves all the cases, since the loop plans and never applies.
  auto created = Create(kAllocation, Edge());
  struct Case {
    const char* key;
    json value;
  };
  // Each value must differ from the one in Edge(), for example 29 against 28, or there would be
  // nothing to replace.
  const Case cases[] = {
      {"slug", "edge-2"},    {"allocation_class", "private"}, {"ip_family", "IPv6"},
      {"prefix_length", 29}, {"selectors", json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    json changed = Edge();
    changed[c.key] = c.value;
    // Planning alone has no final plan, so a single step is declared here. The Apply further down
    // takes CreatedAfresh, which covers both steps.
    host_->ExpectTolerated({hostrun::UnknownBlock("plan", ".status")});
    auto plan = Plan(kAllocation, created.object, changed);
    EXPECT_EQ(plan.action, Action::Replace);
    EXPECT_THAT(plan.replace_paths, ElementsAre(sdk::cty::Path().Attribute(c.key)));
  }

  json changed = Edge();
  changed["prefix_length"] = 29;
  platform_.ClearRequests();
  host_->ExpectTolerated(CreatedAfresh(kAllocation, changed));
  auto replaced = Apply(kAllocation, created.object, changed);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  auto names = operations_.Names(kStack);
  // Three operations are expected at least: the first create, the delete and the second create.
  // The check also keeps the index names.size() - 2 below in range. With three names, index 1 is
  // the delete and index 2 the new create.
  ASSERT_GE(names.size(), 3u);
  // The delete is awaited before the POST, because the replacement takes the same slug and so the
  // same path as the old allocation.
  EXPECT_THAT(Trail(), ElementsAre("GET " + Path("edge"), "DELETE " + Path("edge"),
                                   "GET " + WaitPath(kStack, names[names.size() - 2]),
                                   "POST /ipam/v1/stacks/5ac0-0001/allocations",
                                   "GET " + WaitPath(kStack, names.back()), "GET " + Path("edge")));
  // An allocation patched in place would be at version 2, so version 1 shows that a new one was
  // made.
  EXPECT_EQ(Text(replaced.object, "version"), "1");
  EXPECT_EQ(allocations_.Allocation(kStack, "edge")->at("spec")["prefixLength"], 29);
}

TEST_F(AllocationE2E, ADestroyDeletesAndAwaitsAndAVanishedAllocationIsGone) {
  auto created = Create(kAllocation, Edge());
  platform_.ClearRequests();
  auto destroyed = host_->Destroy(kAllocation, created.object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());
  // No GET follows the wait here, unlike after a create or an update: nothing is left to read
  // back.
  EXPECT_THAT(Trail(), ElementsAre("GET " + Path("edge"), "DELETE " + Path("edge"),
                                   "GET " + WaitPath(kStack, LastOperation())));
  EXPECT_FALSE(allocations_.Allocation(kStack, "edge"));

  // Read of what is gone: no state and no diagnostic; the next plan creates it again.
  auto refreshed = host_->Refresh(kAllocation, created.object);
  // The refresh starts from the state saved before the destroy, as if the allocation had been
  // removed outside the provider. The call itself must succeed, with a null state as its answer.
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());
}

TEST_F(AllocationE2E, AnImportByStackAndSlugReadsTheAllocationAndPlansNothing) {
  auto created = Create(kAllocation, Edge());
  auto imported = host_->Import(kAllocation, "5ac0-0001/edge");
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  // The whole state is compared, so an attribute that the read fails to fill from the platform
  // shows up here even if no plan would report it.
  EXPECT_EQ(imported->object.state, created.object.state);
  EXPECT_EQ(SettledPlan(kAllocation, imported->object, Edge()), Action::NoOp);

  // A bare slug splits at "/" into one part where the ID needs two. The import call still returns
  // a result, and the refusal is in its diagnostics.
  auto bare = host_->Import(kAllocation, "edge");
  ASSERT_TRUE(bare) << bare.error().message();
  ASSERT_EQ(bare->diagnostics.size(), 1u);
  EXPECT_EQ(bare->diagnostics[0].summary, "failed to parse allocation ID (edge): found 1 parts instead of 2");
}

TEST_F(AllocationE2E, ASlugHoldingASlashIsRefusedBeforeAnyRequest) {
  json config = Edge();
  config["slug"] = "edge/v4";
  platform_.ClearRequests();
  // Planning from Nothing makes this a create. The slug is checked at plan time because the ID
  // would otherwise read 5ac0-0001/edge/v4, with three parts in place of two.
  auto plan = Plan(kAllocation, Nothing(kAllocation, config), config);
  ASSERT_EQ(plan.diagnostics.size(), 1u);
  EXPECT_EQ(
      plan.diagnostics[0].summary,
      "\"slug\" must not contain \"/\", which separates the stack from the slug in the resource ID: got "
      "\"edge/v4\"");
  // Trail leaves out the token endpoint, so this says that no API request was made, not that no
  // token was fetched.
  EXPECT_THAT(Trail(), IsEmpty());
}

}  // namespace
}  // namespace allocation_e2e
