// corvellan_compute_workload from the host to the fake platform and back: the plugin binary driven through
// the real protocol by the test host, as a host run drives it, every answer judged as the host judges it.
// Each test ends with no errors and exactly the tolerated problems it declares.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "tests/support/hostrun/resource_e2e.h"
#include "tests/support/platform_workload/workload_api.h"

namespace {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kType = "corvellan_compute_workload";
constexpr const char* kStack = "stack-e2e";
constexpr std::string_view kAnycast = fake::WorkloadAPI::kAnycastSubnetsAnnotation;

constexpr std::string_view kAssignments = ".network_interface[0].assignments";

// The platform assigns the primary address to an interface whose configuration names no assignment: every
// plan after the create keeps it against the configuration's none.
std::string Kept(std::string_view step) { return hostrun::KeptBlocks(step, kAssignments); }
// The instances the last read found are kept the same way while nothing changes.
std::string KeptInstances(std::string_view step, int count) {
  return hostrun::KeptBlocks(step, ".instances", count);
}
// A create plans unknown what only the platform fills in, by default the instances it places and the
// assignment of an interface whose configuration names none: the plan and the final plan each show the
// unknown blocks.
std::vector<std::string> Filled(std::vector<std::string_view> blocks = {".instances", kAssignments}) {
  std::vector<std::string> out;
  for (std::string_view step : {"plan", "final plan"}) {
    for (std::string_view block : blocks) out.push_back(hostrun::UnknownBlock(step, block));
  }
  return out;
}
// An update plans the instances unknown, since the platform may place them anew, and keeps the assignment.
std::vector<std::string> Updated() {
  return {hostrun::UnknownBlock("plan", ".instances"), Kept("plan"),
          hostrun::UnknownBlock("final plan", ".instances"), Kept("final plan")};
}
// The plan of a replacement, or of a create in a plan alone: the new workload's blocks are unknown.
std::vector<std::string> Replacing() {
  return {hostrun::UnknownBlock("plan", ".instances"), hostrun::UnknownBlock("plan", kAssignments)};
}

json Containers() {
  return json::parse(R"({
    "name": "web", "slug": "web", "labels": {"team": "a"},
    "network_interface": [{"network": "default"}],
    "image_pull_credentials": [{"docker_registry": [{"server": "registry.example", "username": "u", "password": "p4ss"}]}],
    "container": [{
      "name": "app", "image": "nginx:1.25",
      "port": [{"name": "http", "port": 80}, {"name": "metrics", "port": 9090, "protocol": "udp"}],
      "env": [{"key": "MODE", "value": "prod"}],
      "readiness_probe": [{"success_threshold": 1, "failure_threshold": 3, "http_get": [{"port": 80}]}],
      "resources": [{"requests": {"cpu": "1", "memory": "1Gi"}}]}],
    "target": [{"name": "ams", "min_replicas": 1, "max_replicas": 3,
                "selector": [{"key": "region", "operator": "in", "values": ["ams"]}]}]})");
}

json VirtualMachine() {
  return json::parse(R"({
    "name": "vm", "slug": "vm",
    "network_interface": [{"network": "default", "ip_families": ["IPv4"]}],
    "virtual_machine": [{
      "name": "vm", "image": "ubuntu:22.04", "user_data": "#cloud-config\npackages: [nginx]\n",
      "port": [{"name": "ssh", "port": 22}],
      "liveness_probe": [{"success_threshold": 1, "failure_threshold": 2, "tcp_socket": [{"port": 22}]}],
      "resources": [{"requests": {"cpu": "2", "memory": "4Gi"}}]}],
    "volume_claim": [{"name": "data", "resources": [{"requests": {"storage": "10Gi"}}]}],
    "target": [{"name": "fra", "min_replicas": 1, "selector": [{"key": "region", "operator": "in", "values": ["fra"]}]}]})");
}

// Every block the schema offers, with values the platform keeps as sent: assignments named, enumerations
// spelt as the platform spells them.
json EveryBlock() {
  return json::parse(R"({
    "name": "rich", "slug": "rich", "labels": {"team": "a", "a.b/c": "x", "ünï": "ç"},
    "network_interface": [
      {"network": "default", "ip_families": ["IPv4", "IPv6"],
       "assignments": [{"slug": "a1", "mode": "PRIMARY"},
                       {"slug": "a2", "mode": "ADDITIONAL",
                        "allocation_claim_template": [{"ip_family": "IPv4", "prefix_length": 32}]}]},
      {"network": "second", "enable_one_to_one_nat": false, "assignments": [{"slug": "s1", "mode": "PRIMARY"}]}],
    "image_pull_credentials": [
      {"docker_registry": [{"server": "r1.example", "username": "u", "password": "p4ss", "email": "e@x"}]},
      {"docker_registry": [{"server": "r2.example", "username": "u2", "password": "p5ss"}]}],
    "container": [{
      "name": "app", "image": "nginx:1.25", "command": ["/bin/sh", "-c"], "args": ["run"],
      "port": [{"name": "http", "port": 80, "enable_implicit_network_policy": true}],
      "env": [{"key": "MODE", "value": "prod"}, {"key": "TOKEN", "secret_value": "env-s3cr3t"},
              {"key": "POD", "value_from": [{"instance_field_ref": [{"field_path": "metadata.name"}]}]}],
      "readiness_probe": [{"success_threshold": 1, "failure_threshold": 3,
                           "http_get": [{"port": 80, "http_headers": {"X-A": "b"}}]}],
      "liveness_probe": [{"success_threshold": 1, "failure_threshold": 3, "tcp_socket": [{"port": 80}]}],
      "resources": [{"requests": {"cpu": "1", "memory": "1Gi"}}],
      "volume_mount": [{"slug": "data", "mount_path": "/data"}],
      "security_context": [{"run_as_user": "1000", "capabilities": [{"add": ["NET_ADMIN"], "drop": ["ALL"]}]}]},
      {"name": "side", "image": "busybox", "resources": [{"requests": {"cpu": "1", "memory": "1Gi"}}]}],
    "init_container": [{"name": "init", "image": "busybox", "resources": [{"requests": {"cpu": "1"}}]}],
    "volume_claim": [{"name": "data", "slug": "data", "resources": [{"requests": {"storage": "10Gi"}}]}],
    "container_runtime_environment": [{
      "termination_grace_period_seconds": 30,
      "security_context": [{"run_as_user": "1", "supplemental_groups": ["5"], "sysctl": {"net.core.somaxconn": "1024"}}],
      "dns": [{"host_aliases": [{"address": "10.0.0.1", "hostnames": ["a.local", "b.local"]}],
               "resolver_config": [{"nameservers": ["1.1.1.1"], "search": ["local"], "options": {"ndots": "2"}}]}]}],
    "target": [{"name": "ams", "min_replicas": 1, "max_replicas": 3,
                "scale_settings": [{"metrics": [{"metric": "cpu", "average_utilization": 50}]}],
                "selector": [{"key": "region", "operator": "in", "values": ["ams"]}]},
               {"name": "fra", "min_replicas": 1, "selector": [{"key": "region", "operator": "in", "values": ["fra"]}]}]})");
}

// The attribute paths at which two values of one type differ, each where the difference starts.
void Differences(const Value& a, const Value& b, const std::string& path, std::vector<std::string>& out) {
  if (a == b) return;
  const sdk::cty::Kind kind = a.type().kind();
  const bool nested = kind == sdk::cty::Kind::Object || kind == sdk::cty::Kind::List;
  if (!nested || a.IsNull() || b.IsNull() || !a.IsKnown() || !b.IsKnown() ||
      (kind == sdk::cty::Kind::List && a.Length() != b.Length())) {
    out.push_back(path);
    return;
  }
  for (size_t i = 0; i < a.Elements().size(); ++i) {
    Differences(a.Elements()[i], b.Elements()[i], fmt::format("{}[{}]", path, i), out);
  }
  for (const auto& [name, v] : a.Entries()) {
    Differences(v, *b.Attr(name), path.empty() ? name : path + "." + name, out);
  }
}
std::vector<std::string> Differences(const Value& a, const Value& b) {
  std::vector<std::string> out;
  Differences(a, b, "", out);
  return out;
}

std::vector<json> Instances(int count) {
  std::vector<json> out;
  for (int i = 0; i < count; ++i) {
    out.push_back({{"name", fmt::format("web-{:03}", i)},
                   {"phase", "RUNNING"},
                   {"ipAddress", fmt::format("10.0.{}.{}", i / 200, i % 200)},
                   {"containers", {{"app", {{"image", "nginx:1.25"}}}}},
                   {"networkInterfaces", {{{"network", "default"}, {"ipAddress", "10.0.0.1"}}}}});
  }
  return out;
}

class WorkloadE2E : public hostrun::ResourceE2E {
 protected:
  WorkloadE2E() : ResourceE2E(kStack), api_(platform_) {}

  fake::WorkloadAPI api_;
};

TEST_F(WorkloadE2E, AContainerWorkloadIsCreatedAsThePlatformHoldsItAndASecondPlanIsEmpty) {
  auto created = Create(kType, Containers());
  ASSERT_FALSE(created.object.state.IsNull());
  const std::string id = Id(created.object);
  auto stored = api_.Workload(kStack, id);
  ASSERT_TRUE(stored);
  const json& spec = (*stored)["spec"];

  EXPECT_EQ(Text(created.object, "version"), (*stored)["metadata"]["version"]);
  EXPECT_EQ(Text(created.object, "name"), (*stored)["name"]);
  EXPECT_EQ(At(created.object.state, "annotations").Attr(kAnycast)->AsString(),
            fake::WorkloadAPI::kAnycastSubnets);
  // What the platform filled in is in state.
  EXPECT_EQ(Text(created.object, "network_interface.0.assignments.0.slug"), "primary");
  EXPECT_EQ(Text(created.object, "network_interface.0.assignments.0.mode"), "PRIMARY");
  EXPECT_EQ(Text(created.object, "network_interface.0.ip_families.0"), "IPv4");
  EXPECT_EQ(Text(created.object, "container.0.image"), spec["containers"]["app"]["image"]);
  // The platform holds the upper-cased protocol and scheme; state keeps what the configuration spells.
  EXPECT_EQ(spec["containers"]["app"]["ports"]["http"]["protocol"], "TCP");
  EXPECT_EQ(Text(created.object, "container.0.port.0.protocol"), "tcp");
  EXPECT_EQ(Text(created.object, "container.0.port.1.protocol"), "udp");
  EXPECT_EQ(spec["containers"]["app"]["readinessProbe"]["httpGet"]["scheme"], "HTTP");
  EXPECT_EQ(Text(created.object, "container.0.readiness_probe.0.http_get.0.scheme"), "http");
  // The password was sent, is never answered, and stays as configured.
  EXPECT_EQ(api_.Stored(kStack, id)->at("spec")["imagePullCredentials"][0]["dockerRegistry"]["password"],
            "p4ss");
  EXPECT_EQ(Text(created.object, "image_pull_credentials.0.docker_registry.0.password"), "p4ss");
  EXPECT_EQ(At(created.object.state, "target.0.max_replicas"), sdk::cty::IntVal(3));
  EXPECT_EQ(At(created.object.state, "instances").Length(), 0u);

  EXPECT_EQ(PlanAction(kType, created.object, Containers()), Action::NoOp);
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated({Kept("plan")});
}

// A claim template that leaves out `allocation` reads back without one, so neither the apply nor the next
// plan finds an allocation block the configuration never had.
TEST_F(WorkloadE2E, AWorkloadUsingEveryBlockPlansNothingAfterCreateAndAfterAnUpdate) {
  json config = EveryBlock();
  auto created = Create(kType, config);
  ASSERT_FALSE(created.object.state.IsNull());
  EXPECT_EQ(
      At(created.object.state, "network_interface.0.assignments.1.allocation_claim_template.0.allocation")
          .Length(),
      0u);
  EXPECT_EQ(PlanAction(kType, created.object, config), Action::NoOp);

  config["container"][0]["env"][0]["value"] = "dev";
  config["target"][1]["max_replicas"] = 2;
  auto updated = Apply(kType, created.object, config);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  EXPECT_EQ(PlanAction(kType, updated.object, config), Action::NoOp);
  host_->ExpectTolerated(Filled({".instances"}));
  host_->ExpectTolerated(Filled({".instances"}));
}

// A block removed from the configuration is sent zeroed so that the platform clears it; the zeroed value the
// platform then answers reads as no block where the configuration holds none, whether the block's parent goes
// with it or stays. So the apply yields what was planned, and neither the next plan nor one after a refresh
// finds anything to do.
TEST_F(WorkloadE2E, ABlockRemovedFromTheConfigurationStaysRemoved) {
  struct Case {
    const char* slug;
    std::function<void(json&)> remove;
    std::vector<std::string> gone;
  };
  const Case cases[] = {
      {"whole-blocks",
       [](json& c) {
         c["container"][0].erase("security_context");
         c.erase("container_runtime_environment");
       },
       {"container.0.security_context", "container_runtime_environment"}},
      {"inner-blocks",
       [](json& c) {
         c["container"][0]["security_context"][0].erase("capabilities");
         c["container_runtime_environment"][0].erase("security_context");
       },
       {"container.0.security_context.0.capabilities", "container_runtime_environment.0.security_context"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    json config = EveryBlock();
    config["slug"] = c.slug;
    auto created = Create(kType, config);
    c.remove(config);
    auto updated = Apply(kType, created.object, config);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    for (const std::string& path : c.gone) EXPECT_EQ(At(updated.object.state, path).Length(), 0u) << path;
    EXPECT_EQ(PlanAction(kType, updated.object, config), Action::NoOp);
    auto refreshed = host_->Refresh(kType, updated.object);
    ASSERT_TRUE(refreshed) << refreshed.error().message();
    EXPECT_EQ(PlanAction(kType, *refreshed, config), Action::NoOp);
    host_->ExpectTolerated(Filled({".instances"}));
    host_->ExpectTolerated(Filled({".instances"}));
  }
}

TEST_F(WorkloadE2E, AVirtualMachineWorkloadRoundTripsItsUserData) {
  auto created = Create(kType, VirtualMachine());
  const std::string id = Id(created.object);
  auto stored = api_.Workload(kStack, id);
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["spec"]["virtualMachines"]["vm"]["userData"],
            "I2Nsb3VkLWNvbmZpZwpwYWNrYWdlczogW25naW54XQo=");
  EXPECT_EQ(Text(created.object, "virtual_machine.0.user_data"), "#cloud-config\npackages: [nginx]\n");
  EXPECT_EQ(Text(created.object, "volume_claim.0.storage_class"), "corvellan-edge/network-standard");
  EXPECT_EQ(Text(created.object, "volume_claim.0.resources.0.requests.storage"), "10Gi");
  EXPECT_EQ(At(created.object.state, "container").Length(), 0u);
  EXPECT_EQ(PlanAction(kType, created.object, VirtualMachine()), Action::NoOp);
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated({Kept("plan")});
}

// Either road sends the whole workload, its unchanged runtime settings and the platform's annotation
// included: the fake's patch replaces the workload's definition whole, as a platform that replaces or merges
// it would.
TEST_F(WorkloadE2E, ALabelChangeReplacesAVersionedWorkloadAndPatchesOneWithoutAVersion) {
  for (bool versioned : {true, false}) {
    SCOPED_TRACE(versioned ? "versioned" : "without a version");
    api_.Versioning(versioned);
    json config = Containers();
    config["slug"] = versioned ? "web-v" : "web-p";
    config["container_runtime_environment"] = json::parse(R"([{"termination_grace_period_seconds": 30,
        "security_context": [{"run_as_user": "1000"}],
        "dns": [{"host_aliases": [{"address": "10.0.0.1", "hostnames": ["a.local"]}],
                 "resolver_config": [{"nameservers": ["1.1.1.1"]}]}]}])");
    auto created = Create(kType, config);
    const std::string path = fake::WorkloadAPI::WorkloadPath(kStack, Id(created.object));
    platform_.ClearRequests();

    config["labels"]["team"] = "b";
    // The write bumps the version and may place the instances anew: the plan promises neither.
    auto plan = host_->Plan(kType, created.object, Config(kType, config));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->action, Action::Update);
    EXPECT_TRUE(plan->planned.Attr("version")->IsUnknown());
    EXPECT_TRUE(plan->planned.Attr("instances")->IsUnknown());
    platform_.ClearRequests();
    auto updated = Apply(kType, created.object, config);
    EXPECT_EQ(updated.action, Action::Update);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    auto put = Sent("PUT", path);
    auto patch = Sent("PATCH", path);
    ASSERT_EQ(put.size() + patch.size(), 1u);
    ASSERT_EQ(put.size(), versioned ? 1u : 0u);
    json body = json::parse((versioned ? put : patch).front().body)["workload"];
    // The whole workload travels, not only the changed label.
    EXPECT_EQ(body["metadata"]["labels"], json({{"team", "b"}}));
    EXPECT_EQ(body["name"], "web");
    EXPECT_TRUE(body["spec"]["containers"].contains("app"));
    EXPECT_TRUE(body["targets"].contains("ams"));
    EXPECT_EQ(body["spec"]["imagePullCredentials"][0]["dockerRegistry"]["password"], "p4ss");
    EXPECT_EQ(body["metadata"]["annotations"][std::string(kAnycast)],
              std::string(fake::WorkloadAPI::kAnycastSubnets));
    json& runtime = body["spec"]["runtime"]["containers"];
    EXPECT_EQ(runtime["terminationGracePeriodSeconds"], "30");
    EXPECT_EQ(runtime["securityContext"]["runAsUser"], "1000");
    EXPECT_EQ(runtime["hostAliases"][0]["ip"], "10.0.0.1");
    EXPECT_EQ(runtime["dnsConfig"]["nameservers"], json({"1.1.1.1"}));
    if (versioned) {
      EXPECT_EQ(body["metadata"]["version"], "1");
      EXPECT_EQ(Text(updated.object, "version"), "2");
    }
    EXPECT_EQ(api_.Workload(kStack, Id(created.object))->at("metadata")["labels"]["team"], "b");
    EXPECT_EQ(Text(updated.object, "labels.team"), "b");
    EXPECT_EQ(PlanAction(kType, updated.object, config), Action::NoOp);
    host_->ExpectTolerated(Filled());
    host_->ExpectTolerated({hostrun::UnknownBlock("plan", ".instances"), Kept("plan")});
    host_->ExpectTolerated(Updated());
    host_->ExpectTolerated({Kept("plan")});
  }
}

// The patch describes the whole definition: what the configuration empties or switches away from is sent
// as an empty member, so the fake, which merges a patch member by member as the platform does, removes it.
// Removed init containers, pull credentials and runtime environment, and a virtual machine switched to
// containers and back, each settle with an empty plan.
TEST_F(WorkloadE2E, ThePatchEmptiesWhatTheConfigurationRemovesOrSwitchesAwayFrom) {
  api_.Versioning(false);
  struct Step {
    std::string name;
    json config;
    // Members of the definition the patch sends empty, and that the platform then holds empty. A removed
    // runtime environment shows in the plans: a platform that kept it would read it back.
    std::vector<std::string> emptied;
  };
  auto removal = [] {
    json c = Containers();
    c["slug"] = "removal";
    c["init_container"] =
        json::parse(R"([{"name": "init", "image": "busybox", "resources": [{"requests": {"cpu": "1"}}]}])");
    c["container_runtime_environment"] =
        json::parse(R"([{"termination_grace_period_seconds": 30, "dns": [{}]}])");
    return c;
  }();
  json removed = removal;
  for (const char* block : {"init_container", "image_pull_credentials", "container_runtime_environment"})
    removed.erase(block);
  json vm = VirtualMachine();
  json containers = Containers();
  containers["name"] = vm["name"];
  containers["slug"] = vm["slug"];
  const std::vector<std::vector<Step>> runs = {
      {{"with init containers", removal, {}},
       {"removed", removed, {"initContainers", "imagePullCredentials"}}},
      {{"virtual machine", vm, {}},
       {"containers", containers, {"virtualMachines"}},
       {"virtual machine again", vm, {"containers", "imagePullCredentials"}}},
  };
  for (const auto& run : runs) {
    hostrun::Object current = Nothing(kType);
    std::string path;
    for (const Step& step : run) {
      SCOPED_TRACE(step.name);
      platform_.ClearRequests();
      auto applied = Apply(kType, current, step.config);
      ASSERT_THAT(applied.diagnostics, IsEmpty());
      current = applied.object;
      if (path.empty()) {
        host_->ExpectTolerated(Filled());
        path = fake::WorkloadAPI::WorkloadPath(kStack, Id(current));
        continue;
      }
      host_->ExpectTolerated(Updated());
      auto patch = Sent("PATCH", path);
      ASSERT_EQ(patch.size(), 1u);
      const json spec = json::parse(patch[0].body)["workload"]["spec"];
      const json stored = api_.Stored(kStack, Id(current))->at("spec");
      for (const std::string& member : step.emptied) {
        EXPECT_TRUE(spec.contains(member) && spec[member].empty()) << member << " in " << spec;
        EXPECT_TRUE(stored[member].empty()) << member << " in " << stored;
      }
      EXPECT_EQ(PlanAction(kType, current, step.config), Action::NoOp);
      auto refreshed = host_->Refresh(kType, current);
      ASSERT_TRUE(refreshed) << refreshed.error().message();
      EXPECT_EQ(PlanAction(kType, *refreshed, step.config), Action::NoOp);
      host_->ExpectTolerated({Kept("plan"), Kept("plan")});
    }
  }
}

// A workload gone by the time of its update, on either road, fails with the platform's text and keeps its ID,
// so that the host keeps the workload and the next refresh is what finds it gone.
TEST_F(WorkloadE2E, AnUpdateThatMeetsA404FailsWithThePlatformsTextAndKeepsTheID) {
  for (bool versioned : {true, false}) {
    SCOPED_TRACE(versioned ? "replaced" : "patched");
    api_.Versioning(versioned);
    json config = Containers();
    config["slug"] = versioned ? "web-v" : "web-p";
    auto created = Create(kType, config);

    config["labels"]["team"] = "b";
    platform_.Script(versioned ? "PUT" : "PATCH", std::string(fake::WorkloadAPI::kWorkload),
                     fake::Reply::Json(404, fake::Platform::StatusBody(5, "workload not found")));
    auto updated = Apply(kType, created.object, config);
    EXPECT_EQ(
        OnlyError(updated.diagnostics),
        R"(failed to update compute workload: a 404 error was returned from Corvellan: "workload not found")");
    // The plugin answers the object with its ID, rather than no object.
    ASSERT_FALSE(updated.answered.IsNull());
    EXPECT_EQ(At(updated.answered, "id").AsString(), Id(created.object));
    EXPECT_EQ(Id(updated.object), Id(created.object));
    host_->ExpectTolerated(Filled());
    host_->ExpectTolerated(Updated());
  }
}

TEST_F(WorkloadE2E, ASlugChangeReplacesTheWorkload) {
  auto created = Create(kType, Containers());
  json renamed = Containers();
  renamed["slug"] = "web-2";
  auto plan = host_->Plan(kType, created.object, Config(kType, renamed));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Replace);
  EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute("slug")));

  auto replaced = Apply(kType, created.object, renamed);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  EXPECT_NE(Id(replaced.object), Id(created.object));
  EXPECT_THAT(api_.IDs(kStack), ElementsAre(Id(replaced.object)));
  EXPECT_EQ(Text(replaced.object, "slug"), "web-2");
  // The new workload is planned from the configuration alone, so its blocks are unknown as on a create.
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Replacing());
  host_->ExpectTolerated(Filled());
}

TEST_F(WorkloadE2E, InstancesArriveInPagesOfFiftyInPageOrder) {
  auto created = Create(kType, Containers());
  const std::string id = Id(created.object);
  api_.SetInstances(kStack, id, Instances(120));
  platform_.ClearRequests();

  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  auto pages = Sent("GET", fake::WorkloadAPI::InstancesPath(kStack, id));
  ASSERT_EQ(pages.size(), 3u);
  using Query = std::map<std::string, std::vector<std::string>>;
  EXPECT_EQ(pages[0].Query(), (Query{{"page_request.first", {"50"}}}));
  EXPECT_EQ(pages[1].Query(), (Query{{"page_request.after", {"cur-49"}}, {"page_request.first", {"50"}}}));
  EXPECT_EQ(pages[2].Query(), (Query{{"page_request.after", {"cur-99"}}, {"page_request.first", {"50"}}}));

  const Value& instances = At(refreshed->state, "instances");
  ASSERT_EQ(instances.Length(), 120u);
  for (size_t i = 0; i < 120; ++i) {
    EXPECT_EQ(instances.Elements()[i].Attr("name")->AsString(), fmt::format("web-{:03}", i));
  }
  EXPECT_EQ(At(refreshed->state, "instances.7.phase").AsString(), "RUNNING");
  EXPECT_EQ(At(refreshed->state, "instances.7.container.0.name").AsString(), "app");
  EXPECT_EQ(PlanAction(kType, *refreshed, Containers()), Action::NoOp);
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated({KeptInstances("plan", 120), Kept("plan")});
}

// A failed page ends the read with its error; the host keeps the instances it had.
TEST_F(WorkloadE2E, PagingEndsOnAPageWithoutPagingInformationAndFailsOnACursorThatDoesNotMoveOn) {
  auto created = Create(kType, Containers());
  const std::string id = Id(created.object);
  const std::string pattern = std::string(fake::WorkloadAPI::kInstances);
  auto page = [](const json& info) {
    json body = {{"results", {{{"name", "i-1"}}}}};
    if (!info.is_null()) body["pageInfo"] = info;
    return fake::Reply::Json(200, body.dump());
  };

  platform_.Script("GET", pattern, page(nullptr));
  auto ended = host_->Refresh(kType, created.object);
  ASSERT_TRUE(ended) << ended.error().message();
  EXPECT_EQ(At(ended->state, "instances").Length(), 1u);

  struct Case {
    std::vector<fake::Reply> pages;
    std::string message;
  };
  const std::string failed = "ReadResource: failed to read compute workload instances: ";
  const Case cases[] = {
      {{page({{"hasNextPage", true}})}, failed + "the page claims a next page but gives no cursor"},
      {{page({{"hasNextPage", true}, {"endCursor", ""}})},
       failed + "the page claims a next page but gives no cursor"},
      {{page({{"hasNextPage", true}, {"endCursor", "c1"}}),
        page({{"hasNextPage", true}, {"endCursor", "c1"}})},
       failed + "the page repeats the cursor \"c1\""},
      {{page({{"hasNextPage", true}, {"endCursor", "c1"}}),
        fake::Reply::Json(500, fake::Platform::StatusBody(13, "boom"))},
       failed + R"(a 500 error was returned from Corvellan: "boom")"},
  };
  for (const Case& c : cases) {
    for (const fake::Reply& reply : c.pages) platform_.Script("GET", pattern, reply);
    auto refused = host_->Refresh(kType, created.object);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), c.message);
  }
  host_->ExpectTolerated(Filled());
}

TEST_F(WorkloadE2E, ImportByIdThenReadFillsTheState) {
  auto created = Create(kType, Containers());
  const std::string id = Id(created.object);
  api_.SetInstances(kStack, id, Instances(2));
  auto imported = host_->Import(kType, id);
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  EXPECT_EQ(Id(imported->object), id);
  EXPECT_EQ(Text(imported->object, "slug"), "web");
  EXPECT_EQ(Text(imported->object, "container.0.name"), "app");
  EXPECT_EQ(Text(imported->object, "target.0.name"), "ams");
  EXPECT_EQ(At(imported->object.state, "instances").Length(), 2u);
  // With nothing current, values come back as the platform spells them.
  EXPECT_EQ(Text(imported->object, "container.0.port.0.protocol"), "TCP");

  auto missing = host_->Import(kType, "wl-none");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "cannot import a non-existent remote object");
  host_->ExpectTolerated(Filled());
}

// After import and read, a configuration that describes the workload exactly plans nothing: values the
// platform leaves unset read back as null, protocols and schemes it spells in upper case match the
// configuration's spelling, and the virtual machine's runtime settings are read back.
TEST_F(WorkloadE2E, AnImportedWorkloadPlansNothingAgainstTheConfigurationThatDescribesIt) {
  json containers = Containers();
  containers.erase("image_pull_credentials");
  json machine = VirtualMachine();
  machine["virtual_machine_runtime_environment"] = json::parse(R"([{"dns": [{
      "host_aliases": [{"address": "10.0.0.2", "hostnames": ["vm.local"]}],
      "resolver_config": [{"nameservers": ["10.0.0.53"]}]}]}])");
  for (const json& config : {containers, machine}) {
    SCOPED_TRACE(config["slug"].get<std::string>());
    auto created = Create(kType, config);
    auto imported = host_->Import(kType, Id(created.object));
    ASSERT_TRUE(imported) << imported.error().message();
    EXPECT_THAT(imported->diagnostics, IsEmpty());
    auto plan = host_->Plan(kType, imported->object, Config(kType, config));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::NoOp)
        << ::testing::PrintToString(Differences(plan->prior.state, plan->planned));
    host_->ExpectTolerated(Filled());
    host_->ExpectTolerated({Kept("plan")});
  }
}

// What an import cannot give back: the registry passwords, which the platform never returns, and the order in
// which the configuration lists what the platform keys by name (here environment variables, which it lists
// by key). The first plan after an import sets those and nothing else, and its apply settles them.
TEST_F(WorkloadE2E, AfterAnImportTheFirstPlanSetsThePasswordsAndTheConfiguredOrderOnly) {
  const json config = EveryBlock();
  auto created = Create(kType, config);
  auto imported = host_->Import(kType, Id(created.object));
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_EQ(Text(imported->object, "container.0.env.1.key"), "POD");
  auto plan = host_->Plan(kType, imported->object, Config(kType, config));
  ASSERT_TRUE(plan) << plan.error().message();
  EXPECT_EQ(plan->action, Action::Update);
  EXPECT_THAT(Differences(plan->prior.state, plan->planned),
              ElementsAre("container[0].env[1].key", "container[0].env[1].secret_value",
                          "container[0].env[1].value_from", "container[0].env[2].key",
                          "container[0].env[2].secret_value", "container[0].env[2].value_from",
                          "image_pull_credentials[0].docker_registry[0].password",
                          "image_pull_credentials[1].docker_registry[0].password", "instances", "version"));

  auto applied = Apply(kType, imported->object, config);
  EXPECT_THAT(applied.diagnostics, IsEmpty());
  // The state the create left, but for the version the update bumped and the platform's spelling of the
  // protocol and scheme, which the import took and the plan kept as equal to the configured one.
  EXPECT_THAT(Differences(created.object.state, applied.object.state),
              ElementsAre("container[0].port[0].protocol",
                          "container[0].readiness_probe[0].http_get[0].scheme", "version"));
  EXPECT_EQ(Text(applied.object, "container.0.port.0.protocol"), "TCP");
  EXPECT_EQ(PlanAction(kType, applied.object, config), Action::NoOp);
  host_->ExpectTolerated(Filled({".instances"}));
  host_->ExpectTolerated({hostrun::UnknownBlock("plan", ".instances")});
  host_->ExpectTolerated(Filled({".instances"}));
}

TEST_F(WorkloadE2E, AWorkloadDeletedOutsideTheHostLeavesStateAndDeletingItAgainSucceeds) {
  auto created = Create(kType, Containers());
  const std::string id = Id(created.object);
  ASSERT_TRUE(api_.Remove(kStack, id));
  platform_.ClearRequests();
  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());
  EXPECT_THAT(Sent("GET", fake::WorkloadAPI::InstancesPath(kStack, id)), IsEmpty());
  EXPECT_EQ(PlanAction(kType, created.object, Containers()), Action::Create);

  // Gone between the refresh and the delete: the delete's 404 counts as done.
  auto again = Create(kType, Containers());
  platform_.Script("DELETE", std::string(fake::WorkloadAPI::kWorkload),
                   fake::Reply::Json(404, fake::Platform::StatusBody(5, "workload not found")));
  auto destroyed = host_->Destroy(kType, again.object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());

  json other = Containers();
  other["slug"] = "web-2";
  auto last = Create(kType, other);
  auto gone = host_->Destroy(kType, last.object);
  ASSERT_TRUE(gone);
  EXPECT_THAT(gone->diagnostics, IsEmpty());
  EXPECT_TRUE(gone->object.state.IsNull());
  EXPECT_THAT(api_.IDs(kStack), ElementsAre(Id(again.object)));
  // Three creates; the plan after the refresh that found the workload gone is a create too.
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Replacing());
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Filled());
}

TEST_F(WorkloadE2E, EachFailureReachesTheHostAsOneDiagnosticWithItsText) {
  const std::string kBoom = R"(a 500 error was returned from Corvellan: "boom")";
  const fake::Reply boom = fake::Reply::Json(500, fake::Platform::StatusBody(13, "boom"));
  const std::string one(fake::WorkloadAPI::kWorkload);

  platform_.Script("POST", std::string(fake::WorkloadAPI::kWorkloads), boom);
  auto create = Apply(kType, Nothing(kType), Containers());
  ASSERT_EQ(create.diagnostics.size(), 1u);
  EXPECT_TRUE(create.diagnostics[0].error);
  EXPECT_EQ(create.diagnostics[0].summary, "failed to create compute workload: " + kBoom);
  EXPECT_EQ(create.diagnostics[0].detail, "");
  EXPECT_TRUE(create.object.state.IsNull());

  platform_.Script("POST", std::string(fake::WorkloadAPI::kWorkloads),
                   fake::Reply::Json(404, fake::Platform::StatusBody(5, "no such stack")));
  auto not_found = Apply(kType, Nothing(kType), Containers());
  ASSERT_EQ(not_found.diagnostics.size(), 1u);
  EXPECT_EQ(not_found.diagnostics[0].summary,
            R"(failed to create compute workload: a 404 error was returned from Corvellan: "no such stack")");
  EXPECT_TRUE(not_found.object.state.IsNull());

  // Created, then not found on the read back: an error with the platform's own text, and the host keeps the
  // workload it now has.
  platform_.Script("GET", one, fake::Reply::Json(404, R"({"code":5,"message":"not yet",
                                 "details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"req-7"}]})"));
  auto unread = Apply(kType, Nothing(kType), Containers());
  ASSERT_EQ(unread.diagnostics.size(), 1u);
  EXPECT_EQ(unread.diagnostics[0].summary,
            "the workload was created but could not be read back: a 404 error was returned from Corvellan: "
            "\"not yet\" (request ID req-7)");
  ASSERT_FALSE(unread.object.state.IsNull());
  EXPECT_THAT(api_.IDs(kStack), ElementsAre(Id(unread.object)));

  auto created = Create(kType, [] {
    json c = Containers();
    c["slug"] = "web-2";
    return c;
  }());
  json changed = Containers();
  changed["slug"] = "web-2";
  changed["labels"]["team"] = "b";
  platform_.Script("PUT", one, boom);
  auto update = Apply(kType, created.object, changed);
  ASSERT_EQ(update.diagnostics.size(), 1u);
  EXPECT_EQ(update.diagnostics[0].summary, "failed to update compute workload: " + kBoom);

  platform_.Script("GET", one, boom);
  auto read = host_->Refresh(kType, created.object);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message(), "ReadResource: failed to read compute workload: " + kBoom);

  platform_.Script("GET", std::string(fake::WorkloadAPI::kInstances), boom);
  auto instances = host_->Refresh(kType, created.object);
  ASSERT_FALSE(instances);
  EXPECT_EQ(instances.error().message(), "ReadResource: failed to read compute workload instances: " + kBoom);

  platform_.Script("DELETE", one, boom);
  auto destroy = host_->Destroy(kType, created.object);
  ASSERT_TRUE(destroy);
  ASSERT_EQ(destroy->diagnostics.size(), 1u);
  EXPECT_EQ(destroy->diagnostics[0].summary, "failed to delete compute workload: " + kBoom);

  // An answer without the workload is an error, never a crash.
  platform_.Script("GET", one, fake::Reply::Json(200, "{}"));
  auto empty = host_->Refresh(kType, created.object);
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().message(),
            "ReadResource: failed to read compute workload: the answer holds no workload");
  platform_.Script("GET", one, fake::Reply::Json(200, R"({"workload":{"name":"web"}})"));
  auto no_spec = host_->Refresh(kType, created.object);
  ASSERT_FALSE(no_spec);
  EXPECT_EQ(no_spec.error().message(), "ReadResource: incomplete workload answer: no spec");
  // Three creates that fail and one that succeeds, then an update that fails.
  for (int create = 0; create < 4; ++create) host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Updated());
}

TEST_F(WorkloadE2E, RefusedCredentialsReachTheStepAsTheTwoCredentialErrors) {
  // Configuration does not fetch a token, so wrong credentials surface in the first step that calls the API.
  struct Case {
    std::string client_id, client_secret, summary;
  };
  const Case cases[] = {
      {std::string(fake::Platform::kClientID), "wrong",
       "failed to create compute workload: invalid Corvellan client secret"},
      {"stranger", std::string(fake::Platform::kClientSecret),
       "failed to create compute workload: invalid or unknown Corvellan client ID"},
  };
  for (const auto& c : cases) {
    json settings = {{"client_id", c.client_id},
                     {"client_secret", c.client_secret},
                     {"stack_id", kStack},
                     {"base_url", platform_.BaseURL()}};
    auto diags = host_->Configure(settings.dump());
    ASSERT_FALSE(hostrun::HasError(diags)) << diags.front().summary;
    auto create = Apply(kType, Nothing(kType), Containers());
    ASSERT_EQ(create.diagnostics.size(), 1u) << c.summary;
    EXPECT_TRUE(create.diagnostics[0].error);
    EXPECT_EQ(create.diagnostics[0].summary, c.summary);
    EXPECT_TRUE(create.object.state.IsNull());
    host_->ExpectTolerated(Filled());
  }
  EXPECT_THAT(api_.IDs(kStack), IsEmpty());
}

class WorkloadE2EDebugLog : public WorkloadE2E {
 protected:
  WorkloadE2EDebugLog() { log_level_ = "DEBUG"; }
};

// The secrets of the configuration, and those the platform answers inside the instances it lists.
constexpr const char* kSecrets[] = {"p4ss", "env-s3cr3t", "inst-s3cr3t", "reg-mail@example.com"};

TEST_F(WorkloadE2EDebugLog, NoSecretReachesTheLogOnCreateReadAndReplace) {
  json config = Containers();
  config["container"][0]["env"].push_back({{"key", "TOKEN"}, {"secret_value", "env-s3cr3t"}});
  config["image_pull_credentials"][0]["docker_registry"][0]["email"] = "reg-mail@example.com";
  auto created = Create(kType, config);
  api_.SetInstances(kStack, Id(created.object), {json::parse(R"({"name": "web-000", "phase": "RUNNING",
      "containers": {"app": {"image": "nginx:1.25", "env": {"TOKEN": {"secretValue": "inst-s3cr3t"}}}}})")});
  config["labels"]["team"] = "b";
  auto updated = Apply(kType, created.object, config);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  ASSERT_EQ(
      api_.Stored(kStack, Id(created.object))->at("spec")["containers"]["app"]["env"]["TOKEN"]["secretValue"],
      "env-s3cr3t");
  EXPECT_EQ(Text(updated.object, "instances.0.container.0.env.0.secret_value"), "inst-s3cr3t");

  size_t debug = 0;
  for (const auto& line : plugin_->process().Stderr()) {
    for (const char* secret : kSecrets) EXPECT_EQ(line.raw.find(secret), std::string::npos) << line.raw;
    EXPECT_EQ(line.raw.find(fake::Platform::kClientSecret), std::string::npos) << line.raw;
    if (line.level == "debug") ++debug;
  }
  // The debug log carries the request and answer bodies, masked.
  EXPECT_GT(debug, 0u) << "the debug log was not on";
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Updated());
}

// A virtual machine's user data is masked in the debug log as the other secrets are, on the create, the read
// and the update: plans hide the instances' copy of it, and base64 hides nothing.
TEST_F(WorkloadE2EDebugLog, NoUserDataReachesTheLog) {
  // The user data "#cloud-config\npassword: vm-s3cr3t\n" and its base64.
  constexpr const char* kEncoded = "I2Nsb3VkLWNvbmZpZwpwYXNzd29yZDogdm0tczNjcjN0Cg==";
  json config = VirtualMachine();
  config["virtual_machine"][0]["user_data"] = "#cloud-config\npassword: vm-s3cr3t\n";
  auto created = Create(kType, config);
  ASSERT_EQ(api_.Stored(kStack, Id(created.object))->at("spec")["virtualMachines"]["vm"]["userData"],
            kEncoded);
  ASSERT_TRUE(host_->Refresh(kType, created.object));
  config["labels"]["team"] = "b";
  auto updated = Apply(kType, created.object, config);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  EXPECT_EQ(Text(updated.object, "labels.team"), "b");

  size_t bodies = 0;
  for (const auto& line : plugin_->process().Stderr()) {
    for (const char* secret : {"vm-s3cr3t", kEncoded, "I2Nsb3VkLWNvbmZpZw"})
      EXPECT_EQ(line.raw.find(secret), std::string::npos) << line.raw;
    if (line.raw.find("userData") != std::string::npos) ++bodies;
  }
  // The create's and the update's requests and the reads' answers all carry the member, masked.
  EXPECT_GE(bodies, 4u) << "the debug log showed no workload body";
  host_->ExpectTolerated(Filled());
  host_->ExpectTolerated(Updated());
}

// The instances are a block whose secret values alone are hidden: a plan shows each instance's name, phase
// and addresses, and no secret the instances carry: neither a container's secret value nor a virtual
// machine's user data, the platform's copy of the workload's, which comes without the mark of the sensitive
// value it may have been made from (the test host knows no marks, so the copy here holds a text of its own).
// An update plans the instances unknown, and its apply lists them afresh.
TEST_F(WorkloadE2E, APlanShowsTheInstancesButNoSecretInThem) {
  struct Case {
    json config;
    std::string instance;
    std::string secret;
  };
  const Case cases[] = {
      {Containers(),
       R"("containers": {"app": {"image": "nginx:1.25", "env": {"TOKEN": {"secretValue": "inst-s3cr3t"}}}})",
       "inst-s3cr3t"},
      // The user data "#cloud-config\npassword: vm-s3cr3t\n".
      {VirtualMachine(),
       R"("virtualMachines": {"vm": {"image": "ubuntu:22.04", "userData": "I2Nsb3VkLWNvbmZpZwpwYXNzd29yZDogdm0tczNjcjN0Cg=="}})",
       "vm-s3cr3t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secret);
    auto created = Create(kType, c.config);
    api_.SetInstances(kStack, Id(created.object),
                      {json::parse(R"({"name": "web-000", "phase": "RUNNING",
        "ipAddress": "10.0.0.7", "externalIpAddress": "198.51.100.7", )" +
                                   c.instance + "}")});
    auto plan = host_->Plan(kType, created.object, Config(kType, c.config));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::NoOp);
    const std::string shown = host_->Shown(kType, plan->planned);
    for (const char* visible : {"web-000", "RUNNING", "10.0.0.7", "198.51.100.7"})
      EXPECT_NE(shown.find(visible), std::string::npos) << visible << " in " << shown;
    EXPECT_EQ(shown.find(c.secret), std::string::npos) << shown;
    EXPECT_EQ(shown.find("p4ss"), std::string::npos) << shown;

    json config = c.config;
    config["labels"]["team"] = "b";
    auto updated = Apply(kType, created.object, config);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    EXPECT_EQ(Text(updated.object, "instances.0.phase"), "RUNNING");
    EXPECT_EQ(PlanAction(kType, updated.object, config), Action::NoOp);
    host_->ExpectTolerated(Filled());
    host_->ExpectTolerated({KeptInstances("plan", 1), Kept("plan")});
    host_->ExpectTolerated(Updated());
    host_->ExpectTolerated({KeptInstances("plan", 1), Kept("plan")});
  }
}

// The platform answers enumerations in its own spelling ("STATIC", "IPv6", "RETAIN"). A configuration that
// spells them otherwise keeps its spelling in state and plans nothing; after an import, which takes the
// platform's spelling, the plan finds the two spellings equal.
TEST_F(WorkloadE2E, EnumerationsSpeltInAnotherLetterCaseSettle) {
  json config = Containers();
  config.erase("image_pull_credentials");
  config["network_interface"] = json::parse(R"([{"network": "default", "ip_families": ["ipv4", "ipv6"],
      "assignments": [{"slug": "a1", "mode": "static", "allocation_claim_template": [{"ip_family": "ipv6",
                        "prefix_length": 64, "reclaim_policy": [{"action": "retain"}]}]}]}])");
  auto created = Create(kType, config);
  host_->ExpectTolerated(Filled({".instances"}));
  ASSERT_FALSE(created.object.state.IsNull());
  json nic = api_.Workload(kStack, Id(created.object))->at("spec")["networkInterfaces"][0];
  EXPECT_EQ(nic["ipFamilies"], json({"IPv4", "IPv6"}));
  EXPECT_EQ(nic["assignments"][0]["mode"], "STATIC");
  json& claim = nic["assignments"][0]["allocationClaimTemplate"]["spec"];
  EXPECT_EQ(claim["ipFamily"], "IPv6");
  EXPECT_EQ(claim["reclaimPolicy"]["action"], "RETAIN");
  EXPECT_EQ(Text(created.object, "network_interface.0.assignments.0.mode"), "static");
  EXPECT_EQ(Text(created.object, "network_interface.0.ip_families.1"), "ipv6");
  EXPECT_EQ(Text(created.object, "network_interface.0.assignments.0.allocation_claim_template.0.ip_family"),
            "ipv6");
  EXPECT_EQ(PlanAction(kType, created.object, config), Action::NoOp);

  auto imported = host_->Import(kType, Id(created.object));
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_EQ(Text(imported->object, "network_interface.0.assignments.0.mode"), "STATIC");
  EXPECT_EQ(Text(imported->object, "network_interface.0.ip_families.0"), "IPv4");
  EXPECT_EQ(PlanAction(kType, imported->object, config), Action::NoOp);
}

// A new user's workload names no assignment; the platform assigns the primary one. Every plan keeps it, so
// nothing is planned after a create, after a refresh, or after an update; the host tolerates the kept block
// (and the create's plans leaving it unknown) and nothing else.
TEST_F(WorkloadE2E, AWorkloadWithoutAssignmentsSettlesAgainstThePlatformsPrimaryAssignment) {
  const json config = Containers();
  auto created = Create(kType, config);
  EXPECT_EQ(host_->TakeTolerated(), Filled());
  const Value& assignments = At(created.object.state, "network_interface.0.assignments");
  ASSERT_EQ(assignments.Length(), 1u);

  auto second = host_->Plan(kType, created.object, Config(kType, config));
  ASSERT_TRUE(second) << second.error().message();
  EXPECT_EQ(second->action, Action::NoOp);
  EXPECT_EQ(At(second->planned, "network_interface.0.assignments"), assignments);
  EXPECT_THAT(host_->TakeTolerated(), ElementsAre(Kept("plan")));

  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_EQ(refreshed->state, created.object.state);
  EXPECT_EQ(PlanAction(kType, *refreshed, config), Action::NoOp);
  EXPECT_THAT(host_->TakeTolerated(), ElementsAre(Kept("plan")));

  json changed = config;
  changed["container"][0]["image"] = "nginx:1.27";
  auto updated = Apply(kType, *refreshed, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  EXPECT_EQ(At(updated.object.state, "network_interface.0.assignments"), assignments);
  // The update sends the assignment the platform made back to it.
  const json sent =
      api_.Stored(kStack, Id(created.object))->at("spec")["networkInterfaces"][0]["assignments"];
  ASSERT_EQ(sent.size(), 1u) << sent;
  EXPECT_EQ(sent[0]["slug"], "primary");
  EXPECT_EQ(sent[0]["mode"], "PRIMARY");
  EXPECT_EQ(host_->TakeTolerated(), Updated());

  EXPECT_EQ(PlanAction(kType, updated.object, changed), Action::NoOp);
  auto again = host_->Refresh(kType, updated.object);
  ASSERT_TRUE(again) << again.error().message();
  EXPECT_EQ(PlanAction(kType, *again, changed), Action::NoOp);
  EXPECT_THAT(host_->TakeTolerated(), ElementsAre(Kept("plan"), Kept("plan")));
}

}  // namespace