// List elements keep what the platform filled into them from their own counterpart only, found by the
// block's naming member (here an interface's network), never from the element that stood at their index.
#include "tests/provider/planning_e2e/planning_fixture.h"

namespace planning_e2e {
namespace {

// The members `keys` of each interface that the one workload write sent (null where it sent none).
json SentInterfaces(const std::vector<fake::Request>& writes,
                    std::initializer_list<const char*> keys = {"network", "ipFamilies", "assignments"}) {
  EXPECT_EQ(writes.size(), 1u);
  json out = json::array();
  if (writes.empty()) return out;
  const json body = json::parse(writes.back().body);
  for (const json& nic : body["workload"]["spec"]["networkInterfaces"]) {
    json sent = json::object();
    for (const char* key : keys) sent[key] = nic.value(key, json());
    out.push_back(std::move(sent));
  }
  return out;
}

// Removing the first of two interfaces sends the second with its own values, not the removed one's static
// assignment and IP families; putting the first back after it sends it as new, with what the configuration
// gives and nothing else, and the platform fills it in again.
TEST_F(PlanningE2E, EachInterfaceIsSentWithItsOwnValues) {
  json config = json::parse(R"({
    "name": "web", "slug": "web",
    "network_interface": [
      {"network": "a", "ip_families": ["IPv4", "IPv6"], "assignments": [{"slug": "static-a", "mode": "STATIC"}]},
      {"network": "b"}],
    "container": [{"name": "app", "image": "nginx:1.25", "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"name": "ams", "min_replicas": 1, "selector": [{"key": "region", "operator": "In", "values": ["x"]}]}]})");
  auto created = Create(kWorkload, config);
  const std::string path = fake::WorkloadAPI::WorkloadPath(kStack, Id(created.object));
  const json primary = json::parse(R"([{"slug": "primary", "mode": "PRIMARY"}])");

  json second_only = config;
  second_only["network_interface"].erase(0);
  platform_.ClearRequests();
  auto removed = Apply(kWorkload, created.object, second_only);
  EXPECT_THAT(removed.diagnostics, ::testing::IsEmpty());
  EXPECT_EQ(SentInterfaces(Sent("PUT", path)),
            json::array({{{"network", "b"}, {"ipFamilies", {"IPv4"}}, {"assignments", primary}}}));
  EXPECT_EQ(PlanAction(kWorkload, removed.object, second_only), Action::NoOp);

  json back = second_only;
  back["network_interface"].push_back({{"network", "a"}});
  platform_.ClearRequests();
  auto returned = Apply(kWorkload, removed.object, back);
  EXPECT_THAT(returned.diagnostics, ::testing::IsEmpty());
  EXPECT_EQ(SentInterfaces(Sent("PUT", path)),
            json::array({{{"network", "b"}, {"ipFamilies", {"IPv4"}}, {"assignments", primary}},
                         {{"network", "a"}, {"ipFamilies", json::array()}, {"assignments", json::array()}}}));
  EXPECT_EQ(Text(returned.object, "network_interface.1.assignments.0.slug"), "primary");
  EXPECT_EQ(PlanAction(kWorkload, returned.object, back), Action::NoOp);

  // The create and the return leave the assignments of the interface that names none unknown; every other
  // plan keeps those the platform made.
  const std::string second_nic = ".network_interface[1].assignments";
  host_->ExpectTolerated({UnknownBlock("plan", ".instances"), UnknownBlock("plan", second_nic),
                          UnknownBlock("final plan", ".instances"), UnknownBlock("final plan", second_nic)});
  host_->ExpectTolerated({UnknownBlock("plan", ".instances"), KeptBlocks("plan", kAssignments),
                          UnknownBlock("final plan", ".instances"), KeptBlocks("final plan", kAssignments),
                          KeptBlocks("plan", kAssignments)});
  host_->ExpectTolerated({UnknownBlock("plan", ".instances"), KeptBlocks("plan", kAssignments),
                          UnknownBlock("plan", second_nic), UnknownBlock("final plan", ".instances"),
                          KeptBlocks("final plan", kAssignments), UnknownBlock("final plan", second_nic),
                          KeptBlocks("plan", kAssignments), KeptBlocks("plan", second_nic)});
}

// Two interfaces on one network are told apart by their subnets: swapped, each is sent with the families
// and the assignment the platform gave it, not with those of the one that stood at its index. An interface
// that gains an IPv6 subnet is sent without the families derived from its old subnets, so the platform
// derives them afresh, as it would for the same configuration created anew.
TEST_F(PlanningE2E, InterfacesOnOneNetworkKeepTheirOwnValuesAndFamiliesFollowTheSubnets) {
  const auto kSubnetsAndFamilies = {"subnet", "ipv6Subnet", "ipFamilies", "assignments"};
  json config = json::parse(R"({
    "name": "web", "slug": "web",
    "network_interface": [
      {"network": "n", "subnet": "s1", "ipv6_subnet": "v1"},
      {"network": "n", "subnet": "s2", "enable_one_to_one_nat": false,
       "assignments": [{"slug": "static-b", "mode": "STATIC"}]}],
    "container": [{"name": "app", "image": "nginx:1.25", "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"name": "ams", "min_replicas": 1, "selector": [{"key": "region", "operator": "In", "values": ["x"]}]}]})");
  auto created = Create(kWorkload, config);
  const std::string path = fake::WorkloadAPI::WorkloadPath(kStack, Id(created.object));
  const json dual = {"IPv4", "IPv6"}, v4 = {"IPv4"};
  const json primary = json::parse(R"([{"slug": "primary", "mode": "PRIMARY"}])");
  const json static_b = json::parse(R"([{"slug": "static-b", "mode": "STATIC"}])");
  // The platform derived each interface's families from its subnets.
  ASSERT_EQ(At(created.object.state, "network_interface.0.ip_families").Length(), 2u);
  ASSERT_EQ(At(created.object.state, "network_interface.1.ip_families").Length(), 1u);

  json swapped = config;
  std::swap(swapped["network_interface"][0], swapped["network_interface"][1]);
  platform_.ClearRequests();
  auto applied = Apply(kWorkload, created.object, swapped);
  EXPECT_THAT(applied.diagnostics, ::testing::IsEmpty());
  EXPECT_EQ(SentInterfaces(Sent("PUT", path), kSubnetsAndFamilies),
            json::array(
                {{{"subnet", "s2"}, {"ipv6Subnet", nullptr}, {"ipFamilies", v4}, {"assignments", static_b}},
                 {{"subnet", "s1"}, {"ipv6Subnet", "v1"}, {"ipFamilies", dual}, {"assignments", primary}}}));
  EXPECT_EQ(PlanAction(kWorkload, applied.object, swapped), Action::NoOp);

  json dual_stack = swapped;
  dual_stack["network_interface"][0]["ipv6_subnet"] = "v2";
  auto plan = host_->Plan(kWorkload, applied.object, Config(kWorkload, dual_stack));
  ASSERT_TRUE(plan) << plan.error().message();
  EXPECT_FALSE(At(plan->planned, "network_interface.0.ip_families").IsKnown());
  EXPECT_EQ(At(plan->planned, "network_interface.1.ip_families"),
            At(applied.object.state, "network_interface.1.ip_families"));
  platform_.ClearRequests();
  auto gained = Apply(kWorkload, applied.object, dual_stack);
  EXPECT_THAT(gained.diagnostics, ::testing::IsEmpty());
  const json sent = SentInterfaces(Sent("PUT", path), kSubnetsAndFamilies);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0]["ipFamilies"].empty()) << sent[0];
  EXPECT_EQ(sent[1]["ipFamilies"], dual);
  EXPECT_EQ(Text(gained.object, "network_interface.0.ip_families.1"), "IPv6");
  EXPECT_EQ(PlanAction(kWorkload, gained.object, dual_stack), Action::NoOp);

  // The interface on s1 names no assignment: the create leaves it to the platform, and once swapped to the
  // second place every plan keeps the platform's.
  const std::string second_nic = ".network_interface[1].assignments";
  const std::vector<std::string> update = {UnknownBlock("plan", ".instances"), KeptBlocks("plan", second_nic),
                                           UnknownBlock("final plan", ".instances"),
                                           KeptBlocks("final plan", second_nic),
                                           KeptBlocks("plan", second_nic)};
  host_->ExpectTolerated({UnknownBlock("plan", ".instances"), UnknownBlock("plan", kAssignments),
                          UnknownBlock("final plan", ".instances"),
                          UnknownBlock("final plan", kAssignments)});
  host_->ExpectTolerated(update);
  host_->ExpectTolerated({UnknownBlock("plan", ".instances"), KeptBlocks("plan", second_nic)});
  host_->ExpectTolerated(update);
}

}  // namespace
}  // namespace planning_e2e
