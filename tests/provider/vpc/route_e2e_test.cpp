// corvellan_compute_vpc_route from the host to the fake platform and back, and the composite IDs that subnets
// and routes share.
#include <fmt/format.h>

#include "tests/provider/vpc/network_child_fixture.h"

namespace vpc_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(RouteE2E, ARouteIsCreatedAsThePlatformHoldsItAndASecondPlanIsEmpty) {
  auto created = CreateRoute(Route());
  json body = Body("POST", Collection())["route"];
  // No slug is configured and none is sent, so the one found in the state further down is the
  // platform's choice.
  EXPECT_FALSE(body.contains("slug"));
  EXPECT_EQ(body["networkId"], network_);
  EXPECT_EQ(body["gatewaySelectors"], json::parse(R"([{"interfaceSelectors":[
                                         {"key":"role","operator":"In","values":["gw","edge"]},
                                         {"key":"zone","operator":"NotIn","values":["b"]}]}])"));
  // The body is not const, so operator[] yields null for an absent key as well as for an explicit
  // null; both forms pass these two checks.
  EXPECT_EQ(body["destinationNetworks"], nullptr);
  EXPECT_EQ(body["statuses"], nullptr);

  // The store keys a route by its own ID under its network, so the expected resource ID is put
  // together from network_ and that key.
  auto keys = api_.Store().Keys(api_.Routes(), {kStack, network_});
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(Id(created.object), network_ + "/" + keys[0]);
  EXPECT_FALSE(Text(created.object, "slug").empty());
  EXPECT_EQ(Strings(At(created.object.state, "annotations")),
            json({{"owner", "net-team"}, {kSlugAnnotation, "core"}}));
  // Numbers in a dotted path pick list items. Two bare strings make a JSON array here, whereas the
  // nested pairs above make an object.
  EXPECT_EQ(Strings(At(created.object.state, "gateway_selectors.0.interface_selectors.0.values")),
            json({"gw", "edge"}));
  EXPECT_EQ(Text(created.object, "gateway_selectors.0.interface_selectors.1.key"), "zone");
  EXPECT_EQ(PlanAction(kRoute, created.object, Route()), Action::NoOp);
}

TEST_F(RouteE2E, OnlyTheNetworkSlugAnnotationIsIgnoredAndAnUpdateKeepsIt) {
  auto created = CreateRoute(Route());
  // The configured value differs from the stored "core", yet nothing is planned, because a
  // difference under this one key is ignored. The owner change below shows that other keys still
  // count.
  json same = Route();
  same["annotations"][kSlugAnnotation] = "something-else";
  EXPECT_EQ(PlanAction(kRoute, created.object, same), Action::NoOp);

  json changed = Route();
  changed["annotations"]["owner"] = "ops";
  platform_.ClearRequests();
  auto updated = Apply(kRoute, created.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  json body = Body("PUT", Path(created.object))["route"];
  // The owner comes from the configuration and the network slug from the prior state, so the
  // update does not wipe the annotation the platform added.
  EXPECT_EQ(body["metadata"]["annotations"], json({{"owner", "ops"}, {kSlugAnnotation, "core"}}));
  EXPECT_EQ(body["metadata"]["version"], "1");
  const std::string id = Id(created.object);
  // The body takes the bare route ID, without the network ID in front that the resource ID has.
  EXPECT_EQ(body["id"], id.substr(id.find('/') + 1));
  EXPECT_EQ(body["networkId"], network_);
  EXPECT_EQ(body["slug"], Text(created.object, "slug"));
  EXPECT_EQ(Text(updated.object, "version"), "2");
  EXPECT_EQ(PlanAction(kRoute, updated.object, changed), Action::NoOp);
  // The plan keeps the platform's annotation beside the configured ones, which is neither the configuration
  // nor the prior value; the host tolerates it from a provider of the legacy type system.
  const std::string kept =
      "planned value {" + kSlugAnnotation +
      R"( = "core", owner = "ops"} does not match config value {owner = "ops"} nor prior value {)" +
      kSlugAnnotation + R"( = "core", owner = "net-team"})";
  host_->ExpectTolerated({"plan: .annotations: " + kept, "final plan: .annotations: " + kept});
}

TEST_F(RouteE2E, ARouteWithoutGatewaySelectorsSendsAnEmptyList) {
  json config = Route();
  config.erase("gateway_selectors");
  // Without annotations the create takes the other wording in CreateRoute, where the whole map was
  // null.
  config.erase("annotations");
  auto created = CreateRoute(config);
  EXPECT_EQ(Body("POST", Collection())["route"]["gatewaySelectors"], json::array());
  EXPECT_EQ(At(created.object.state, "gateway_selectors").Length(), 0u);
  EXPECT_EQ(PlanAction(kRoute, created.object, config), Action::NoOp);
  // This one comes from the second plan, which keeps the platform's annotation although the
  // configuration has no annotations at all.
  host_->ExpectTolerated({"plan: .annotations: planned value {" + kSlugAnnotation +
                          R"( = "core"} for a non-computed attribute)"});
}

TEST_F(RouteE2E, ANewNetworkOrSlugReplacesTheRoute) {
  json config = Route();
  config["slug"] = "out";
  auto created = CreateRoute(config);
  const std::string other = SeedNetwork("other");
  json moved = config;
  moved["network_id"] = other;
  // The replacement creates the route anew, so the platform adds its annotation again. The create
  // does not go through CreateRoute, so the expectation is set here.
  host_->ExpectTolerated({"apply: .annotations[\"" + kSlugAnnotation + "\"]: new element \"" +
                          kSlugAnnotation + "\" has appeared"});
  auto replaced = Apply(kRoute, created.object, moved);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  EXPECT_THAT(api_.Store().Keys(api_.Routes(), {kStack, network_}), IsEmpty());
  // The annotation names the new network's slug: a "core" carried over from the old route would be
  // wrong after the move.
  EXPECT_EQ(Strings(At(replaced.object.state, "annotations")),
            json({{"owner", "net-team"}, {kSlugAnnotation, "other"}}));
  EXPECT_EQ(PlanAction(kRoute, replaced.object, moved), Action::NoOp);
  // Starts from the moved configuration and is planned against the replaced route, so the slug is
  // the only difference that can cause the replacement.
  json reslugged = moved;
  reslugged["slug"] = "out-2";
  auto plan = host_->Plan(kRoute, replaced.object, Config(kRoute, reslugged));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Replace);
}

// Null items where the state needs a block, and a missing route, are one error each, never a crash.
TEST_F(RouteE2E, AnAnswerWithoutTheRouteOrWithNullSelectorsIsAnError) {
  auto created = CreateRoute(Route());
  const std::string one(fake::NetworkingAPI::kRoute);
  struct Case {
    std::string body;
    std::string message;
  };
  const std::string failed = "ReadResource: failed to read route: ";
  const Case cases[] = {
      {"{}", failed + "the answer holds no route"},
      {R"({"route":{"id":"x","name":"x","gatewaySelectors":[null]}})",
       failed + "the answer holds a null gateway selector"},
      {R"({"route":{"id":"x","name":"x","gatewaySelectors":[{"interfaceSelectors":[null]}]}})",
       failed + "the answer holds a null interface selector"},
  };
  for (const Case& c : cases) {
    platform_.Script("GET", one, fake::Reply::Json(200, c.body));
    auto refused = host_->Refresh(kRoute, created.object);
    ASSERT_FALSE(refused) << c.body;
    EXPECT_EQ(refused.error().message(), c.message);
  }
}

// A configuration may name the network by its slug, which the platform takes wherever it names a network; its
// answers name the network by ID, and so does the resource ID. The configured slug stays, so nothing is
// planned afterwards.
TEST_F(VpcE2E, ASubnetOrRouteThatNamesItsNetworkBySlugPlansNothingAfterCreateAndUpdate) {
  // The configurations below say "core"; this ID is kept to check what the resource IDs start
  // with.
  const std::string network = SeedNetwork("core");
  struct Case {
    const char* type;
    json config;
    std::vector<std::string> tolerated;  // of the create
  };
  const Case cases[] = {
      {kSubnet, {{"name", "Front"}, {"network_id", "core"}, {"prefix", "10.0.1.0/24"}}, {}},
      // Annotations of its own, so that the plans keep the platform's beside them as the prior state has it.
      {kRoute,
       {{"name", "Out"},
        {"network_id", "core"},
        {"destination_prefixes", {"0.0.0.0/0"}},
        {"annotations", {{"owner", "ops"}}}},
       {"apply: .annotations[\"" + kSlugAnnotation + "\"]: new element \"" + kSlugAnnotation +
        "\" has appeared"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    host_->ExpectTolerated(c.tolerated);
    auto created = Create(c.type, c.config);
    EXPECT_TRUE(Id(created.object).starts_with(network + "/")) << Id(created.object);
    // If the state took the ID from the answer, it would differ from the configured "core", and a
    // changed network_id replaces the route.
    EXPECT_EQ(Text(created.object, "network_id"), "core");
    EXPECT_EQ(PlanAction(c.type, created.object, c.config), Action::NoOp);

    // The rename sends the resource through an update, whose answer must not put the ID in place
    // of the slug either.
    json renamed = c.config;
    renamed["name"] = "Renamed";
    auto updated = Apply(c.type, created.object, renamed);
    EXPECT_EQ(updated.action, Action::Update);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    EXPECT_EQ(Text(updated.object, "name"), "Renamed");
    EXPECT_EQ(Text(updated.object, "network_id"), "core");
    EXPECT_EQ(PlanAction(c.type, updated.object, renamed), Action::NoOp);
  }
}

// Both composite IDs go through one splitter; a malformed one fails the read that follows an import before
// any request.
TEST_F(VpcE2E, MalformedCompositeIDsFailBeforeAnyRequestNamingTheID) {
  // The reason may hold a {} that stands for the kind of ID, so one table serves subnets and
  // routes.
  struct Case {
    std::string id;
    std::string why;
  };
  // The first two split into the wrong number of parts. The last two do split into two, but one is
  // empty: "net1/" gives "net1" and "".
  const Case cases[] = {
      {"net1", "found 1 parts instead of 2"},
      {"net1/sub1/x", "found 3 parts instead of 2"},
      {"net1/", "expected the form <network ID>/<{}>, with neither part empty"},
      {"/sub1", "expected the form <network ID>/<{}>, with neither part empty"},
  };
  for (const auto& [type, what] : {std::pair{kSubnet, "subnet"}, std::pair{kRoute, "route"}}) {
    for (const Case& c : cases) {
      // Cleared for each case, so that the requests looked at below belong to this import alone.
      platform_.ClearRequests();
      auto imported = host_->Import(type, c.id);
      // The import call itself succeeds; the malformed ID shows up as an error diagnostic in its
      // result.
      ASSERT_TRUE(imported) << imported.error().message();
      ASSERT_EQ(imported->diagnostics.size(), 1u) << c.id;
      EXPECT_TRUE(imported->diagnostics[0].error);
      // The reason is formatted first, through fmt::runtime because it is not known at compile
      // time; reasons without a {} ignore the argument. For a subnet, "net1/" ends in "expected
      // the form <network ID>/<subnet ID>, with neither part empty".
      EXPECT_EQ(imported->diagnostics[0].summary,
                fmt::format("failed to parse {} ID ({}): {}", what, c.id,
                            fmt::format(fmt::runtime(c.why), std::string(what) + " ID")));
      // Only paths under /ipam/ count, since that is where the networking API serves subnets and
      // routes; a request elsewhere does not fail the test.
      for (const fake::Request& r : platform_.Requests()) {
        EXPECT_FALSE(r.path.starts_with("/ipam/")) << r.method << " " << r.path;
      }
    }
  }
}

// A network imported by its slug holds its ID, so that the subnet and the route that refer to its `id`, each
// imported by "<network ID>/<ID>", keep their network: the plan of the whole configuration is empty.
TEST_F(VpcE2E, ANetworkImportedBySlugAndItsSubnetAndRouteImportedPlanNothing) {
  const json network = {{"name", "Core"}, {"slug", "core"}, {"root_subnet", "10.0.0.0/16"}};
  auto created_network = Create(kNetwork, network);
  const std::string network_id = Id(created_network.object);
  const json subnet = {{"name", "Front"}, {"network_id", network_id}, {"prefix", "10.0.1.0/24"}};
  const json route = {{"name", "Out"},
                      {"network_id", network_id},
                      {"destination_prefixes", {"0.0.0.0/0"}},
                      {"annotations", {{"owner", "ops"}}}};
  auto created_subnet = Create(kSubnet, subnet);
  host_->ExpectTolerated(
      {"apply: .annotations[\"" + kSlugAnnotation + "\"]: new element \"" + kSlugAnnotation + "\" has appeared"});
  auto created_route = Create(kRoute, route);

  auto imported_network = host_->Import(kNetwork, "core");
  ASSERT_TRUE(imported_network) << imported_network.error().message();
  EXPECT_EQ(Id(imported_network->object), network_id);
  EXPECT_EQ(imported_network->object.state, created_network.object.state);
  auto imported_subnet = host_->Import(kSubnet, Id(created_subnet.object));
  ASSERT_TRUE(imported_subnet) << imported_subnet.error().message();
  auto imported_route = host_->Import(kRoute, Id(created_route.object));
  ASSERT_TRUE(imported_route) << imported_route.error().message();

  // The configuration refers to the network's `id` as the imported state holds it.
  json subnet_ref = subnet, route_ref = route;
  subnet_ref["network_id"] = route_ref["network_id"] = Id(imported_network->object);
  EXPECT_EQ(PlanAction(kNetwork, imported_network->object, network), Action::NoOp);
  EXPECT_EQ(PlanAction(kSubnet, imported_subnet->object, subnet_ref), Action::NoOp);
  EXPECT_EQ(PlanAction(kRoute, imported_route->object, route_ref), Action::NoOp);
}

}  // namespace
}  // namespace vpc_e2e
