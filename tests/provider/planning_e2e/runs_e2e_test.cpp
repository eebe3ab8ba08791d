// Whole runs over several resources that refer to one another, planned and applied as the real host does:
// every resource planned first with references taking the planned values, then each applied after what it
// refers to, its final plan held to the first. Each test pins what the host logs as tolerated.
#include <fmt/format.h>

#include "tests/provider/planning_e2e/planning_fixture.h"

namespace planning_e2e {
namespace {

using ::testing::Each;

const std::string kSlugAnnotation(fake::NetworkingAPI::kNetworkSlugAnnotation);

json Allocation() {
  return json::parse(R"({"name": "Edge", "slug": "edge", "allocation_class": "public", "ip_family": "IPv4",
                         "prefix_length": 28, "reclaim_policy": [{"action": "DELETE"}]})");
}

json Network() { return json::parse(R"({"name": "Core", "slug": "core", "root_subnet": "10.0.0.0/16"})"); }

// A workload of one container placed in one target.
json Workload(std::string_view target) {
  json w = json::parse(R"({
    "name": "web", "slug": "web",
    "network_interface": [{"network": "default"}],
    "container": [{"name": "app", "image": "nginx:1.25", "port": [{"name": "http", "port": 80}],
                   "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"min_replicas": 1, "selector": [{"key": "region", "operator": "In", "values": ["x"]}]}]})");
  w["target"][0]["name"] = target;
  return w;
}

// The platform's network-slug annotation that a route keeps although the configuration leaves it out.
std::string KeptAnnotation(std::string_view step) {
  return fmt::format("{}: .annotations: planned value {{{} = \"core\"}} for a non-computed attribute", step,
                     kSlugAnnotation);
}

// A reference into what only the platform fills in (an allocation's prefix, a workload's instance address)
// is unknown in the first plan, not an empty list or an old value: one run creates everything, and the next
// plan is empty. With the policy in place, moving the workload to another target updates the policy to the
// new instance's address in the same run.
TEST_F(PlanningE2E, ReferencesIntoWhatThePlatformFillsInApplyInOneRun) {
  workloads_.PlaceInstances(true);
  auto resources = [&](std::string_view target, const std::map<std::string, hostrun::Object>& current) {
    return std::vector<hostrun::RunResource>{
        Resource("alloc", kAllocation, Allocation(), current),
        Resource("net", kNetwork, Network(), current),
        Resource("route", kRoute,
                 json::parse(R"({"name": "Out", "network_id": "${net.id}",
                                 "destination_prefixes": ["${alloc.status.0.prefix}"]})"),
                 current),
        Resource("web", kWorkload, Workload(target), current),
        Resource("policy", kPolicy, json::parse(R"({
            "name": "web", "slug": "web", "policy_types": ["INGRESS"], "priority": 10,
            "ingress": [{"action": "ALLOW",
                         "from": [{"ip_block": [{"cidr": "${web.instances.0.ip_address}/32"}]}]}]})"),
                 current),
    };
  };
  // What the platform fills in once the configuration leaves it out, kept by every later plan.
  const std::vector<std::string> settled = {KeptBlocks("plan", ".status"), KeptAnnotation("plan"),
                                            KeptBlocks("plan", ".instances"), KeptBlocks("plan", kAssignments)};

  auto created = Run(resources("ams", {}));
  ASSERT_EQ(created.size(), 5u);
  EXPECT_EQ(Text(created["route"], "destination_prefixes.0"), Text(created["alloc"], "status.0.prefix"));
  const std::string first = Text(created["web"], "instances.0.ip_address");
  EXPECT_EQ(Text(created["policy"], "ingress.0.from.0.ip_block.0.cidr"), first + "/32");
  EXPECT_EQ(host_->TakeTolerated(),
            (std::vector<std::string>{
                UnknownBlock("plan", ".status"), UnknownBlock("plan", ".instances"),
                UnknownBlock("plan", kAssignments), UnknownBlock("final plan", ".status"),
                "apply: .annotations: was null, but now {" + kSlugAnnotation + " = \"core\"}",
                UnknownBlock("final plan", ".instances"), UnknownBlock("final plan", kAssignments)}));
  EXPECT_THAT(Actions(resources("ams", created)), Each(Action::NoOp));
  EXPECT_EQ(host_->TakeTolerated(), settled);

  auto moved = Run(resources("fra", created));
  ASSERT_EQ(moved.size(), 5u);
  const std::string second = Text(moved["web"], "instances.0.ip_address");
  EXPECT_NE(second, first);
  EXPECT_EQ(Text(moved["policy"], "ingress.0.from.0.ip_block.0.cidr"), second + "/32");
  EXPECT_EQ(host_->TakeTolerated(),
            (std::vector<std::string>{KeptBlocks("plan", ".status"), KeptAnnotation("plan"),
                                      UnknownBlock("plan", ".instances"), KeptBlocks("plan", kAssignments),
                                      UnknownBlock("final plan", ".instances"),
                                      KeptBlocks("final plan", kAssignments)}));
  EXPECT_THAT(Actions(resources("fra", moved)), Each(Action::NoOp));
  EXPECT_EQ(host_->TakeTolerated(), settled);
}

// An update of an allocation plans unknown only what it changes of the status, so a network whose root
// subnet is the allocation's prefix plans no change when only the allocation's labels change, rather than a
// replacement with the same range.
TEST_F(PlanningE2E, ANetworkOnAnAllocationsPrefixStaysWhenTheAllocationIsRelabelled) {
  auto resources = [&](std::string_view team, const std::map<std::string, hostrun::Object>& current) {
    json allocation = Allocation();
    allocation["labels"] = {{"team", team}};
    json network = Network();
    network["root_subnet"] = "${alloc.status.0.prefix}";
    return std::vector<hostrun::RunResource>{Resource("alloc", kAllocation, allocation, current),
                                             Resource("net", kNetwork, network, current)};
  };
  auto created = Run(resources("a", {}));
  ASSERT_EQ(created.size(), 2u);
  const std::string prefix = Text(created["alloc"], "status.0.prefix");
  EXPECT_EQ(Text(created["net"], "root_subnet"), prefix);
  host_->TakeTolerated();

  auto relabelled = resources("b", created);
  auto plans = PlanAll(relabelled);
  EXPECT_EQ(plans["alloc"].action, Action::Update);
  EXPECT_EQ(At(plans["alloc"].planned, "status.0.prefix"), sdk::cty::StringVal(prefix));
  EXPECT_TRUE(At(plans["alloc"].planned, "status.0.conditions").IsUnknown());
  EXPECT_EQ(plans["net"].action, Action::NoOp);
  EXPECT_EQ(host_->TakeTolerated(), std::vector<std::string>{KeptBlocks("plan", ".status")});

  auto updated = Run(relabelled);
  ASSERT_EQ(updated.size(), 2u);
  EXPECT_EQ(Text(updated["alloc"], "labels.team"), "b");
  EXPECT_EQ(Text(updated["alloc"], "status.0.prefix"), prefix);
  EXPECT_EQ(Id(updated["net"]), Id(created["net"]));
  EXPECT_EQ(host_->TakeTolerated(),
            (std::vector<std::string>{KeptBlocks("plan", ".status"), KeptBlocks("final plan", ".status")}));
  EXPECT_THAT(Actions(resources("b", updated)), Each(Action::NoOp));
  EXPECT_EQ(host_->TakeTolerated(), std::vector<std::string>{KeptBlocks("plan", ".status")});
}

// A container's environment value and a route's annotation taken from a subnet that the same run replaces
// are unknown in the first plan; everything else is planned as the final plan will plan it: the port's
// protocol keeps the state's spelling, and the route keeps the platform's annotation.
TEST_F(PlanningE2E, ValuesFromAResourceReplacedInTheSameRunPassTheFinalPlanCheck) {
  auto resources = [&](std::string_view subnet_slug, std::string_view protocol,
                       const std::map<std::string, hostrun::Object>& current) {
    json subnet = json::parse(R"({"name": "S", "network_id": "${net.id}", "prefix": "10.0.1.0/24"})");
    subnet["slug"] = subnet_slug;
    json workload = Workload("ams");
    workload["container"][0]["port"][0]["protocol"] = protocol;
    workload["container"][0]["env"] = json::parse(R"([{"key": "SUBNET", "value": "${subnet.id}"}])");
    return std::vector<hostrun::RunResource>{
        Resource("net", kNetwork, Network(), current),
        Resource("subnet", kSubnet, subnet, current),
        Resource("route", kRoute,
                 json::parse(R"({"name": "Out", "network_id": "${net.id}", "destination_prefixes": ["0.0.0.0/0"],
                                 "annotations": {"subnet": "${subnet.id}"}})"),
                 current),
        Resource("web", kWorkload, workload, current),
    };
  };
  auto created = Run(resources("s1", "TCP", {}));
  ASSERT_EQ(created.size(), 4u);
  EXPECT_EQ(Text(created["web"], "container.0.port.0.protocol"), "TCP");
  host_->TakeTolerated();

  auto next = resources("s2", "tcp", created);
  auto plans = PlanAll(next);
  EXPECT_EQ(plans["subnet"].action, Action::Replace);
  EXPECT_EQ(plans["web"].action, Action::Update);
  EXPECT_TRUE(At(plans["web"].planned, "container.0.env.0.value").IsUnknown());
  EXPECT_EQ(At(plans["web"].planned, "container.0.port.0.protocol"), sdk::cty::StringVal("TCP"));
  EXPECT_TRUE(At(plans["route"].planned, "annotations.subnet").IsUnknown());
  EXPECT_EQ(*At(plans["route"].planned, "annotations").Attr(kSlugAnnotation), sdk::cty::StringVal("core"));
  // The route's annotations are neither the configuration nor the prior value, as a kept platform entry
  // always makes them; the host logs that for this provider shape.
  auto annotations = [&](std::string_view step, const std::string& subnet) {
    return fmt::format(
        "{0}: .annotations: planned value {{{1} = \"core\", subnet = {2}}} does not match config value "
        "{{subnet = {2}}} nor prior value {{{1} = \"core\", subnet = \"{3}\"}}",
        step, kSlugAnnotation, subnet, Id(created["subnet"]));
  };
  const std::vector<std::string> first_plan = {annotations("plan", "unknown"), UnknownBlock("plan", ".instances"),
                                               KeptBlocks("plan", kAssignments)};
  EXPECT_EQ(host_->TakeTolerated(), first_plan);

  auto replaced = Run(next);
  ASSERT_EQ(replaced.size(), 4u);
  EXPECT_NE(Id(replaced["subnet"]), Id(created["subnet"]));
  EXPECT_EQ(Text(replaced["web"], "container.0.env.0.value"), Id(replaced["subnet"]));
  EXPECT_EQ(Text(replaced["route"], "annotations.subnet"), Id(replaced["subnet"]));
  std::vector<std::string> run = first_plan;
  run.insert(run.end(), {annotations("final plan", "\"" + Id(replaced["subnet"]) + "\""),
                         UnknownBlock("final plan", ".instances"), KeptBlocks("final plan", kAssignments)});
  EXPECT_EQ(host_->TakeTolerated(), run);
  EXPECT_THAT(Actions(resources("s2", "tcp", replaced)), Each(Action::NoOp));
  EXPECT_EQ(host_->TakeTolerated(), std::vector<std::string>{KeptBlocks("plan", kAssignments)});
}

// The walks' order follows the references, whatever order the run lists them in; a reference to a resource
// the run does not hold, or references in a cycle, fail before anything is planned.
TEST_F(PlanningE2E, ARunRefusesReferencesItCannotOrder) {
  auto route = [](std::string_view network) {
    json r = json::parse(R"({"name": "Out", "destination_prefixes": ["0.0.0.0/0"]})");
    r["network_id"] = network;
    return r;
  };
  auto missing = hostrun::PlanRun(*host_, {Resource("route", kRoute, route("${net.id}"))});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "route refers to net, which the run does not hold");
  json a = Network(), b = Network();
  a["name"] = "${b.name}";
  b["name"] = "${a.name}";
  auto cycle = hostrun::PlanRun(*host_, {Resource("a", kNetwork, a), Resource("b", kNetwork, b)});
  ASSERT_FALSE(cycle);
  EXPECT_EQ(cycle.error().message(), "the run's references form a cycle");
  EXPECT_THAT(platform_.Requests(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace planning_e2e
