// corvellan_compute_vpc_network from the host to the fake platform and back.
#include "tests/support/vpc_e2e/vpc_fixture.h"

namespace vpc_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The configuration that the tests start from and alter in copies. It leaves out `ip_families`,
// `ipv6_subnet` and `annotations`, so what the state holds for them after a create does not come
// from the configuration.
json Network() {
  return {{"name", "Core"}, {"slug", "core"}, {"root_subnet", "10.0.0.0/16"}, {"labels", {{"team", "a"}}}};
}

// Builds the path of one network from the `id` in its state, which is how the update test finds
// the PATCH that was sent for it.
std::string Path(const hostrun::Object& o) {
  return fake::NetworkingAPI::NetworkPath(kStack, o.state.Attr("id")->AsString());
}

// Creates three networks: one on defaults, one with both IP families and a given IPv6 subnet, and
// one whose IPv6 subnet the platform picks. Each ends with a second plan, where NoOp shows that
// values filled in by the platform are not taken for changes.
TEST_F(VpcE2E, ANetworkIsCreatedWithThePlatformsDefaultsAndASecondPlanIsEmpty) {
  auto created = Create(kNetwork, Network());
  const std::string id = Id(created.object);
  json body = Body("POST", std::string("/ipam/v1/stacks/") + kStack + "/networks");
  // Equality covers the whole body, so it also fixes how unset attributes are sent: `ip_families`
  // goes out as an explicit null, while `ipv6_subnet` and `annotations` are left out.
  EXPECT_EQ(body, json::parse(R"({"ipFamilies":null,"metadata":{"labels":{"team":"a"}},
                                  "name":"Core","rootSubnet":"10.0.0.0/16","slug":"core"})"));

  auto stored = api_.Store().Find(api_.Networks(), {kStack}, id);
  ASSERT_TRUE(stored);
  // The null sent above comes back as the platform's default, and the state takes that answer.
  EXPECT_EQ(Strings(At(created.object.state, "ip_families")), json::array({"IPv4"}));
  // The platform picks this number, so the expected value is read from the store instead of being
  // written here.
  EXPECT_EQ(At(created.object.state, "virtual_network_identifier"),
            sdk::cty::IntVal((*stored)["virtualNetworkIdentifier"].get<int64_t>()));
  EXPECT_EQ(Text(created.object, "version"), "1");
  EXPECT_EQ(Strings(At(created.object.state, "annotations")), json::object());
  EXPECT_EQ(PlanAction(kNetwork, created.object, Network()), Action::NoOp);

  json dual = Network();
  dual["slug"] = "dual";
  dual["ip_families"] = {"IPv6", "IPv4"};
  dual["ipv6_subnet"] = "fd00::/48";
  // Both creates post to the same path. Clearing first leaves only the second one's body to be
  // found.
  platform_.ClearRequests();
  auto both = Create(kNetwork, dual);
  body = Body("POST", std::string("/ipam/v1/stacks/") + kStack + "/networks");
  // JSON arrays compare element by element, so this also checks that IPv6 stays first; a sorted
  // list would fail here and in the state below.
  EXPECT_EQ(body["ipFamilies"], json::array({"IPv6", "IPv4"}));
  EXPECT_EQ(body["ipv6Subnet"], "fd00::/48");
  EXPECT_EQ(Strings(At(both.object.state, "ip_families")), json::array({"IPv6", "IPv4"}));
  EXPECT_EQ(PlanAction(kNetwork, both.object, dual), Action::NoOp);

  // A network with the IPv6 family and no IPv6 subnet gets one from the platform, which the state keeps.
  json assigned = dual;
  assigned["slug"] = "assigned";
  assigned.erase("ipv6_subnet");
  auto given = Create(kNetwork, assigned);
  auto held = api_.Store().Find(api_.Networks(), {kStack}, Id(given.object));
  ASSERT_TRUE(held);
  EXPECT_FALSE((*held)["ipv6Subnet"].get<std::string>().empty());
  EXPECT_EQ(Text(given.object, "ipv6_subnet"), (*held)["ipv6Subnet"]);
  EXPECT_EQ(PlanAction(kNetwork, given.object, assigned), Action::NoOp);
}

// Removing both maps from the configuration has to empty them on the platform, not leave the old
// entries standing.
TEST_F(VpcE2E, ANetworkUpdateSendsTheNameAndTheWholeMetadataAndClearsTheLastLabel) {
  json config = Network();
  config["annotations"] = {{"note", "x"}};
  auto created = Create(kNetwork, config);
  platform_.ClearRequests();

  config["name"] = "Core 2";
  config.erase("labels");
  config.erase("annotations");
  auto updated = Apply(kNetwork, created.object, config);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  // Each removed map is sent as an explicit empty object. The version is the one the state held
  // before the update, "1"; the platform answers with "2", which the new state takes over.
  EXPECT_EQ(Body("PATCH", Path(created.object)),
            json::parse(R"({"metadata":{"annotations":{},"labels":{},"version":"1"},"name":"Core 2"})"));
  auto stored = api_.Store().Find(api_.Networks(), {kStack}, Id(created.object));
  EXPECT_EQ((*stored)["metadata"]["labels"], json::object());
  EXPECT_EQ((*stored)["metadata"]["annotations"], json::object());
  EXPECT_EQ(Text(updated.object, "version"), "2");
  EXPECT_EQ(Text(updated.object, "name"), "Core 2");
  EXPECT_EQ(PlanAction(kNetwork, updated.object, config), Action::NoOp);
}

// The update carries only the name and the metadata, so every other configured key replaces the network.
TEST_F(VpcE2E, AChangeTheUpdateCannotCarryReplacesTheNetwork) {
  auto created = Create(kNetwork, Network());
  struct Case {
    const char* key;
    json value;
  };
  // Name, labels and annotations are missing here because the update can carry them.
  const Case cases[] = {
      {"slug", "core-2"},
      {"root_subnet", "10.1.0.0/16"},
      {"ipv6_subnet", "fd00::/48"},
      {"ip_families", {"IPv6"}},
  };
  for (const Case& c : cases) {
    json changed = Network();
    changed[c.key] = c.value;
    // The loop only plans, so `created` stays as it is and each case differs from it in one key.
    auto plan = host_->Plan(kNetwork, created.object, Config(kNetwork, changed));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::Replace) << c.key;
    // Exactly one path may force the replacement. For the slug case that is `slug` alone, so an
    // attribute that merely becomes unknown in the plan must not be listed.
    EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute(c.key))) << c.key;
  }
  json changed = Network();
  changed["root_subnet"] = "10.1.0.0/16";
  // One case is carried through to the platform: the new network has another ID, and the store's
  // only key is that ID, so the old network was deleted.
  auto replaced = Apply(kNetwork, created.object, changed);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  EXPECT_NE(Id(replaced.object), Id(created.object));
  EXPECT_THAT(api_.Store().Keys(api_.Networks(), {kStack}), ElementsAre(Id(replaced.object)));
  EXPECT_EQ(Text(replaced.object, "root_subnet"), "10.1.0.0/16");
  EXPECT_EQ(PlanAction(kNetwork, replaced.object, changed), Action::NoOp);
}

TEST_F(VpcE2E, ANetworkIsImportedByItsIdPlansNoChangeAndIsDeleted) {
  auto created = Create(kNetwork, Network());
  auto imported = host_->Import(kNetwork, Id(created.object));
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  EXPECT_EQ(imported->object.state, created.object.state);
  EXPECT_EQ(PlanAction(kNetwork, imported->object, Network()), Action::NoOp);

  auto destroyed = host_->Destroy(kNetwork, imported->object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());
  EXPECT_THAT(api_.Store().Keys(api_.Networks(), {kStack}), IsEmpty());

  // The store is empty by now. An unknown ID fails the import call itself, unlike a provider
  // failure in Destroy or Apply, which arrives as a diagnostic.
  auto missing = host_->Import(kNetwork, "net-none");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "cannot import a non-existent remote object");
}

// Read takes a 404 for a network that is gone; update and delete report it.
TEST_F(VpcE2E, ANetworkGoneFromThePlatformIsDroppedByReadAndReportedByUpdateAndDelete) {
  auto created = Create(kNetwork, Network());
  // Taking the network out of the store makes the fake platform itself answer the next read with a
  // 404.
  ASSERT_TRUE(api_.Store().Remove(api_.Networks(), {kStack}, Id(created.object)));
  auto refreshed = host_->Refresh(kNetwork, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());
  // The object passed in still holds the old state; the plan comes out as Create because the
  // refresh before it drops that state.
  EXPECT_EQ(PlanAction(kNetwork, created.object, Network()), Action::Create);

  auto destroyed = host_->Destroy(kNetwork, created.object);
  ASSERT_TRUE(destroyed);
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  // The refresh before the delete finds nothing, so the host has nothing to delete; a delete that meets a
  // 404 itself is reported.
  auto again = Create(kNetwork, Network());
  // The 404 is scripted for DELETE alone and the network stays in the store, so the refresh still
  // finds it and the host goes on to send the delete.
  platform_.Script("DELETE", std::string(fake::NetworkingAPI::kNetwork),
                   StatusReply(404, 5, "network not found"));
  auto refused = host_->Destroy(kNetwork, again.object);
  ASSERT_TRUE(refused);
  ASSERT_EQ(refused->diagnostics.size(), 1u);
  EXPECT_EQ(refused->diagnostics[0].summary,
            R"(failed to delete network: a 404 error was returned from Corvellan: "network not found")");

  // An update that meets a 404 fails with the API's text and keeps the object; the next refresh drops it.
  json renamed = Network();
  renamed["name"] = "Core 2";
  platform_.Script("PATCH", std::string(fake::NetworkingAPI::kNetwork),
                   StatusReply(404, 5, "network not found"));
  // The refused delete left `again` in place, so it can serve as the prior object here. Had the
  // network been removed from the store instead, the refresh would have dropped it and the plan
  // would be a create, with no PATCH sent.
  auto updated = Apply(kNetwork, again.object, renamed);
  ASSERT_EQ(updated.diagnostics.size(), 1u);
  EXPECT_EQ(updated.diagnostics[0].summary,
            R"(failed to update network: a 404 error was returned from Corvellan: "network not found")");
  EXPECT_EQ(Id(updated.object), Id(again.object));
}

TEST_F(VpcE2E, ANetworkAnswerWithoutMetadataKeepsTheStateMetadataAndOneWithoutTheNetworkIsAnError) {
  auto created = Create(kNetwork, Network());
  // The new name proves that the refresh used this answer, so the labels and version checked below
  // were kept from the prior state and not left over from a skipped read.
  ASSERT_TRUE(api_.Store().Modify(api_.Networks(), {kStack}, Id(created.object), [](json& n) {
    n.erase("metadata");
    n["name"] = "Renamed";
  }));
  auto refreshed = host_->Refresh(kNetwork, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_EQ(At(refreshed->state, "name").AsString(), "Renamed");
  EXPECT_EQ(Strings(At(refreshed->state, "labels")), json({{"team", "a"}}));
  EXPECT_EQ(At(refreshed->state, "version").AsString(), "1");

  const std::string one(fake::NetworkingAPI::kNetwork);
  struct Case {
    fake::Reply reply;
    std::string message;
  };
  // A 200 without a network is an error whether the body is an empty object or empty altogether.
  // It must not pass for a 404, which would drop the network from the state.
  const Case cases[] = {
      {fake::Reply::Json(200, "{}"), "ReadResource: failed to read network: the answer holds no network"},
      {fake::Reply::Json(200, ""), "ReadResource: failed to read network: the answer holds no network"},
      {StatusReply(500, 13, "boom"),
       R"(ReadResource: failed to read network: a 500 error was returned from Corvellan: "boom")"},
  };
  for (const Case& c : cases) {
    platform_.Script("GET", one, c.reply);
    auto refused = host_->Refresh(kNetwork, created.object);
    // A failed read is the error of the Refresh call, prefixed with "ReadResource: "; the failed
    // create below is reported as a diagnostic without that prefix.
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), c.message);
  }
  // This answer does hold a network, but one without an ID. The create has to fail, since later
  // reads, updates and deletes address the network by its ID.
  platform_.Script("POST", std::string(fake::NetworkingAPI::kNetworks),
                   fake::Reply::Json(200, R"({"network":{}})"));
  json other = Network();
  other["slug"] = "other";
  // Applying from an object that holds nothing makes this a create, so the POST scripted above is
  // what answers it.
  auto unnamed = Apply(kNetwork, Nothing(kNetwork), other);
  ASSERT_EQ(unnamed.diagnostics.size(), 1u);
  EXPECT_EQ(unnamed.diagnostics[0].summary, "failed to create network: the answer holds no network ID");
}

}  // namespace
}  // namespace vpc_e2e
