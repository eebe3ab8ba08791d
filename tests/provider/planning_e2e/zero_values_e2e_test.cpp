// Zero values: empty text or an empty list configured for a value the platform fills in plans as if left
// out, and an optional value configured empty counts as one with unset, so that imports and switches
// between the two plan nothing.
#include <fmt/format.h>

#include "tests/provider/planning_e2e/planning_fixture.h"

namespace planning_e2e {
namespace {

struct Case {
  const char* type;
  json config;
  std::vector<std::string> tolerated;  // what the host logs, as it words it
};

// A value planned unknown where the configuration writes it empty, in one step.
std::string Unknown(std::string_view step, std::string_view key, std::string_view empty) {
  return fmt::format("{}: .{}: planned value unknown does not match config value {}", step, key, empty);
}
// A value kept null where the configuration writes it empty.
std::string KeptNull(std::string_view key, std::string_view empty) {
  return fmt::format("plan: .{}: planned value null does not match config value {}", key, empty);
}

// `slug = ""` and `ip_families = []`, as a module with an empty default writes them: the create plans the
// platform's value unknown, the next plan keeps what it filled in, and no force-new key replaces the object.
TEST_F(PlanningE2E, EmptyTextAndListsForWhatThePlatformFillsInSettle) {
  const std::string network = SeedNetwork();
  const std::string annotation(fake::NetworkingAPI::kNetworkSlugAnnotation);
  struct Settling : Case {
    const char* key;  // the value configured empty
  };
  const Settling cases[] = {
      {{kNetwork,
        json::parse(R"({"name": "Edge", "slug": "edge", "root_subnet": "10.1.0.0/16", "ip_families": []})"),
        {Unknown("plan", "ip_families", "[]"), Unknown("final plan", "ip_families", "[]")}},
       "ip_families"},
      {{kSubnet,
        {{"name", "S"}, {"network_id", network}, {"prefix", "10.0.1.0/24"}, {"slug", ""}},
        {Unknown("plan", "slug", R"("")"), Unknown("final plan", "slug", R"("")")}},
       "slug"},
      {{kRoute,
        {{"name", "Out"}, {"network_id", network}, {"destination_prefixes", {"0.0.0.0/0"}}, {"slug", ""}},
        {Unknown("plan", "slug", R"("")"), Unknown("final plan", "slug", R"("")"),
         "apply: .annotations: was null, but now {" + annotation + " = \"core\"}",
         "plan: .annotations: planned value {" + annotation + " = \"core\"} for a non-computed attribute"}},
       "slug"},
  };
  for (const Settling& c : cases) {
    SCOPED_TRACE(c.type);
    auto created = Create(c.type, c.config);
    const sdk::cty::Value& filled = At(created.object.state, c.key);
    EXPECT_FALSE(sdk::schema::IsNullOrZero(filled)) << filled.ToDebugString();
    auto plan = host_->Plan(c.type, created.object, Config(c.type, c.config));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::NoOp);
    EXPECT_THAT(plan->replace_paths, ::testing::IsEmpty());
    EXPECT_EQ(host_->TakeTolerated(), c.tolerated);
  }
}

// Empty maps, text and lists of optional values (and a required zero) survive an import: the read cannot
// tell them from unset and stores null, and the plan of the same configuration keeps that form.
TEST_F(PlanningE2E, EmptyOptionalValuesImportWithNoPlannedChange) {
  const Case cases[] = {
      {kNetwork, json::parse(R"({"name": "Core", "slug": "core", "root_subnet": "10.0.0.0/16", "labels": {}})"),
       {KeptNull("labels", "{}")}},
      {kPolicy, json::parse(R"({
          "name": "web", "slug": "web", "description": "", "labels": {}, "policy_types": ["INGRESS"],
          "priority": 0,
          "ingress": [{"action": "ALLOW", "from": [{"ip_block": [{"cidr": "10.0.0.0/8", "except": []}]}]}]})"),
       {KeptNull("description", R"("")"), KeptNull("labels", "{}"),
        KeptNull("ingress[0].from[0].ip_block[0].except", "[]")}},
      {kWorkload, json::parse(R"({
          "name": "web", "slug": "web", "labels": {},
          "network_interface": [{"network": "default", "assignments": [{"slug": "primary", "mode": "PRIMARY"}]}],
          "container": [{"name": "app", "image": "nginx:1.25", "args": [], "resources": [{"requests": {"cpu": "1"}}]}],
          "target": [{"name": "ams", "min_replicas": 1,
                      "selector": [{"key": "region", "operator": "In", "values": ["x"]}]}]})"),
       {KeptNull("labels", "{}"), KeptNull("container[0].args", "[]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto created = Create(c.type, c.config);
    host_->TakeTolerated();
    auto imported = host_->Import(c.type, Id(created.object));
    ASSERT_TRUE(imported) << imported.error().message();
    auto plan = host_->Plan(c.type, imported->object, Config(c.type, c.config));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::NoOp);
    // A required zero is read as it is, never as unset.
    if (c.type == std::string(kPolicy)) {
      EXPECT_EQ(At(imported->object.state, "priority"), sdk::cty::IntVal(0));
    }
    EXPECT_EQ(host_->TakeTolerated(), c.tolerated);
  }
}

}  // namespace
}  // namespace planning_e2e
