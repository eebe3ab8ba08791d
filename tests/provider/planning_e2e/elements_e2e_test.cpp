// List elements keep what the platform filled into them from their own counterpart only, found by the
// block's naming member (here an interface's network), never from the element that stood at their index.
#include "tests/provider/planning_e2e/planning_fixture.h"

namespace planning_e2e {
namespace {

// The network, IP families and assignments of each interface a workload write sent.
json SentInterfaces(const std::vector<fake::Request>& writes) {
  EXPECT_EQ(writes.size(), 1u);
  json out = json::array();
  if (writes.empty()) return out;
  const json body = json::parse(writes.back().body);
  for (const json& nic : body["workload"]["spec"]["networkInterfaces"]) {
    out.push_back({{"network", nic.value("network", "")},
                   {"ipFamilies", nic.value("ipFamilies", json())},
                   {"assignments", nic.value("assignments", json())}});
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

}  // namespace
}  // namespace planning_e2e
