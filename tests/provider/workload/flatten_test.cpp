// Flattening of returned workloads and instances into resource data: the ordered placement against the list
// the resource data holds, the two forms of containers and virtual machines, the values the platform re-cases
// or never returns, and answers that lack what the state needs.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "provider/common/ordered_placement.h"
#include "provider/workload/resource_corvellan_compute_workload.h"
#include "provider/workload/structure_compute_workload_flatten.h"
#include "provider/workload/structure_compute_workload_instance.h"
#include "sdk/openapi/model.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/defaults.h"
#include "tests/support/host/values.h"

namespace {

using nlohmann::json;
using sdk::schema::ResourceData;
namespace cty = sdk::cty;

// Built on first use and shared by the tests. It is const; a test that needs another schema works
// on a copy, as AFailedWriteStopsAtItsRowWithItsMessage does.
const sdk::schema::SchemaMap& Schema() {
  static const sdk::schema::SchemaMap schema = provider::resourceComputeWorkload().schema;
  return schema;
}

// The type of the whole resource state. A null of this type tells ResourceData that there is no
// prior state while still giving its shape.
cty::Type StateType() {
  return sdk::schema::ImpliedType(sdk::schema::ToCoreBlock(Schema(), sdk::schema::BlockKind::Resource));
}

// A configuration with the schema's defaults, as the framework plans it.
cty::Value Planned(const json& config) {
  // JSON becomes a typed value first and gets its defaults second, because ApplyDefaults works on
  // the typed form. A failure in either step is recorded, and the helper goes on with an empty
  // value.
  auto value = testhost::ConfigFromJson(sdk::schema::ToCoreBlock(Schema(), sdk::schema::BlockKind::Resource),
                                        config.dump());
  EXPECT_TRUE(value) << value.error().message();
  auto planned = sdk::schema::ApplyDefaults(Schema(), value.value_or(cty::Value()));
  EXPECT_TRUE(planned) << planned.error().message();
  return planned.value_or(cty::Value());
}

// The resource data of a read after import (no current lists) or of a create planned from `config`.
ResourceData AfterImport() {
  // With no prior state and no plan, the lists are empty, so flattened items have no earlier
  // position or spelling to follow.
  ResourceData data(Schema(), cty::NullVal(StateType()));
  data.SetId("wl-1");
  return data;
}
ResourceData AfterCreate(const json& config) {
  // The plan is the third argument, so Get reads the planned lists as the current ones. That is
  // what gives the placement tests an order to keep.
  ResourceData data(Schema(), cty::NullVal(StateType()), Planned(config));
  data.SetId("wl-1");
  return data;
}

// Goes through JSON text so that the model's own reader builds the object, under the API's member
// names. A document it refuses fails the test and gives a default object.
template <class T>
T Parse(const json& doc) {
  auto parsed = sdk::openapi::ParseJSON<T>(doc.dump());
  EXPECT_TRUE(parsed) << parsed.error().message();
  return parsed.value_or(T{});
}

workload_models::V1Workload Workload(const json& patch) {
  // The least a test needs as an answer: a name, a slug, metadata and one network interface.
  json doc = {{"name", "web"},
              {"slug", "web"},
              {"metadata", {{"version", "3"}, {"labels", {{"team", "a"}}}}},
              {"spec", {{"networkInterfaces", {{{"network", "default"}, {"enableOneToOneNat", true}}}}}}};
  // A merge patch joins objects member by member, replaces arrays whole and removes a member given
  // as null. A patch with just spec.containers therefore keeps the network interface, while
  // {"spec": null} takes the whole spec away.
  doc.merge_patch(patch);
  return Parse<workload_models::V1Workload>(doc);
}

::testing::AssertionResult Flattened(ResourceData& data, const workload_models::V1Workload& workload) {
  // Turns the result into an assertion, so that ASSERT_TRUE prints the flattening error instead of
  // a bare false.
  auto flattened = provider::flattenComputeWorkload(data, workload);
  if (flattened) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << flattened.error().message();
}

std::string Text(const ResourceData& d, const std::string& key) { return d.Get(key).AsString(); }
// Also reads list lengths through keys ending in ".#". A number that doesn't fit an int64 gives
// -1, which no length can be.
int64_t Number(const ResourceData& d, const std::string& key) {
  return d.Get(key).AsNumber().ToInt64().value_or(-1);
}
// The `member` of each element of the list at `path`; an empty slot gives "".
std::vector<std::string> Column(const ResourceData& d, const std::string& path, const std::string& member) {
  std::vector<std::string> out;
  // For "target" and "name" this reads target.0.name, target.1.name and so on up to the length.
  // `member` may itself be a path, such as "docker_registry.0.server".
  for (int64_t i = 0; i < Number(d, path + ".#"); ++i)
    out.push_back(Text(d, fmt::format("{}.{}.{}", path, i, member)));
  return out;
}

// Targets as a configuration writes them: a list, whose order matters, with min_replicas 1.
json Targets(std::initializer_list<const char*> names) {
  json list = json::array();
  for (const char* name : names) {
    list.push_back({{"name", name}, {"min_replicas", 1}, {"selector", {{{"key", "k"}, {"operator", "in"}}}}});
  }
  return list;
}

// The same targets as the API returns them: an object keyed by name, which json keeps sorted, so
// the order of `names` is lost. minReplicas is 2 here and 1 in Targets, so a test can tell a
// returned value from a planned one.
json ApiTargets(std::initializer_list<const char*> names) {
  json map = json::object();
  for (const char* name : names) {
    map[name] = {{"spec", {{"deploymentScope", "cityCode"}, {"deployments", {{"minReplicas", 2}}}}}};
  }
  return map;
}

TEST(OrderedPlacement, ReturnedItemsTakeTheirCurrentPositionsAndTheRestFollow) {
  struct Case {
    const char* what;
    std::vector<std::string> current;   // names in the current list; empty: nothing current
    std::vector<std::string> returned;  // in the order the API gives them
    std::vector<std::string> placed;    // "" for an empty slot
  };
  // In the first case "b" goes back to position 1, and "d", unknown to the current list, goes
  // behind its three positions to 3; positions 0 and 2 stay empty. In the fourth, the second "a"
  // lands on position 0 again and overwrites the first, so three returned items give two slots.
  const Case cases[] = {
      {"gaps stay as empty slots", {"a", "b", "c"}, {"b", "d"}, {"", "b", "", "d"}},
      {"a repeated name takes its later position", {"x", "x"}, {"x"}, {"", "x"}},
      {"nothing current: the API's order", {}, {"m2", "m1"}, {"m2", "m1"}},
      {"a later item of one name replaces the earlier", {"a"}, {"a", "b", "a"}, {"a", "b"}},
      {"the current order wins over the API's", {"c", "b", "a"}, {"a", "b", "c"}, {"c", "b", "a"}},
  };
  for (const Case& c : cases) {
    json config = {{"target", json::array()}};
    for (const auto& name : c.current) config["target"].push_back({{"name", name}});
    ResourceData data = AfterCreate(config);
    // Takes its positions from the list that `data` holds now, so it is made and filled before Set
    // writes the same attribute.
    provider::OrderedList list(&data, "target", provider::keyMember("name"));
    int order = 0;
    for (const auto& name : c.returned) {
      // The callback builds the item for the place the list has picked. It is handed the path of
      // the current element, which this test has no use for.
      list.Place(name, [&](const provider::ElementPath&) {
        return cty::ObjectVal({{"name", cty::StringVal(name)}, {"min_replicas", cty::IntVal(++order)}});
      });
    }
    // Take is called on an rvalue: the finished list leaves `list`, which is not to be used
    // afterwards.
    ASSERT_TRUE(data.Set("target", std::move(list).Take())) << c.what;
    EXPECT_EQ(Column(data, "target", "name"), c.placed) << c.what;
  }
}

TEST(OrderedPlacement, TargetsAndTheirMetricsFollowTheCurrentLists) {
  json config = {{"target", Targets({"a", "b", "c"})}};
  // Gives "b" a current metric order, memory before cpu, opposite to the order the answer uses
  // below.
  config["target"][1]["scale_settings"] = {{{"metrics", {{{"metric", "memory"}}, {{"metric", "cpu"}}}}}};
  ResourceData data = AfterCreate(config);
  json targets = ApiTargets({"b", "d"});
  json metrics = {{{"metric", "cpu"}, {"averageUtilization", 70}},
                  {{"metric", "memory"}, {"averageValue", "1Gi"}}};
  // "b" and "d" get identical metrics, so a difference in their order afterwards can come only
  // from the current list, which knows "b" and not "d".
  targets["b"]["spec"]["deployments"]["scaleSettings"] = {{"metrics", metrics}};
  targets["d"]["spec"]["deployments"]["scaleSettings"] = {{"metrics", metrics}};
  ASSERT_TRUE(Flattened(data, Workload({{"targets", targets}})));

  // "b" keeps index 1 and "d" follows the three current positions at index 3, which is why the
  // checks below read target.1 and target.3.
  EXPECT_EQ(Column(data, "target", "name"), (std::vector<std::string>{"", "b", "", "d"}));
  // The plan had 1 and the answer has 2: a matched target keeps its position but takes the
  // returned value.
  EXPECT_EQ(Number(data, "target.1.min_replicas"), 2);
  EXPECT_EQ(Text(data, "target.1.deployment_scope"), "cityCode");
  // Found: placed by metric as the current list has them; not found: the API's order.
  EXPECT_EQ(Column(data, "target.1.scale_settings.0.metrics", "metric"),
            (std::vector<std::string>{"memory", "cpu"}));
  EXPECT_EQ(Text(data, "target.1.scale_settings.0.metrics.0.average_value"), "1Gi");
  EXPECT_EQ(Number(data, "target.1.scale_settings.0.metrics.1.average_utilization"), 70);
  EXPECT_EQ(Column(data, "target.3.scale_settings.0.metrics", "metric"),
            (std::vector<std::string>{"cpu", "memory"}));
}

// One container as the API returns it. Ports and env are objects keyed by name, so they are read
// in sorted order, metrics before web and A before B, whatever order is written here. It carries
// more than ContainerConfig asks for: a secret value, the probe's period and a third resource
// request.
json ContainerAnswer() {
  return {{"image", "nginx"},
          {"ports",
           {{"web", {{"port", 80}, {"protocol", "TCP"}, {"enableImplicitNetworkPolicy", true}}},
            {"metrics", {{"port", 9090}, {"protocol", "UDP"}}}}},
          {"env", {{"B", {{"value", "2"}}}, {"A", {{"value", "1"}, {"secretValue", "s"}}}}},
          {"readinessProbe",
           {{"successThreshold", 1},
            {"failureThreshold", 3},
            {"periodSeconds", 60},
            {"httpGet", {{"port", 80}, {"path", "/"}, {"scheme", "HTTP"}}}}},
          {"resources", {{"requests", {{"cpu", "1"}, {"memory", "1Gi"}, {"nvidia.com/gpu", "1"}}}}}};
}

// The matching configuration, in lower case where the answer has upper case. Port "web" sets no
// protocol, so what the plan holds for it is the schema's default.
json ContainerConfig() {
  return {
      {"name", "app"},
      {"image", "nginx"},
      {"port", {{{"name", "metrics"}, {"port", 9090}, {"protocol", "tcp"}}, {{"name", "web"}, {"port", 80}}}},
      {"env", {{{"key", "A"}, {"value", "1"}}, {{"key", "B"}, {"value", "2"}}}},
      {"readiness_probe",
       {{{"success_threshold", 1},
         {"failure_threshold", 3},
         {"http_get", {{{"port", 80}, {"scheme", "http"}}}}}}},
      {"resources", {{{"requests", {{"cpu", "1"}, {"memory", "1Gi"}}}}}}};
}

TEST(ContainerFlattening, AFoundContainerFollowsTheCurrentOrderAndKeepsTheConfiguredSpelling) {
  // The sidecar is first in the configuration, while "app" sorts first in the answer. The
  // container under test is therefore container.1 in the checks below.
  ResourceData data =
      AfterCreate({{"container", {{{"name", "sidecar"}, {"image", "busybox"}}, ContainerConfig()}}});
  ASSERT_TRUE(Flattened(
      data,
      Workload(
          {{"spec", {{"containers", {{"app", ContainerAnswer()}, {"sidecar", {{"image", "busybox"}}}}}}}})));

  EXPECT_EQ(Column(data, "container", "name"), (std::vector<std::string>{"sidecar", "app"}));
  EXPECT_EQ(Column(data, "container.1.port", "name"), (std::vector<std::string>{"metrics", "web"}));
  // "tcp" configured, "TCP" sent and returned: the configured spelling stays. "UDP" differs from "tcp" in
  // more than case, so the platform's value is shown.
  EXPECT_EQ(Text(data, "container.1.port.0.protocol"), "UDP");
  EXPECT_EQ(Text(data, "container.1.port.1.protocol"), "tcp");
  EXPECT_TRUE(data.Get("container.1.port.1.enable_implicit_network_policy").AsBool());
  // The answer says "HTTP" and the configuration "http". The two differ in case alone, so the
  // configured spelling stays and the next plan shows no change.
  EXPECT_EQ(Text(data, "container.1.readiness_probe.0.http_get.0.scheme"), "http");
  // The configuration leaves the period out, and the returned 60 is what the state shows. The
  // answer has no TCP probe, so that block is absent.
  EXPECT_EQ(Number(data, "container.1.readiness_probe.0.period_seconds"), 60);
  EXPECT_EQ(Number(data, "container.1.readiness_probe.0.tcp_socket.#"), 0);
  EXPECT_EQ(Column(data, "container.1.env", "key"), (std::vector<std::string>{"A", "B"}));
  // The configuration sets no secret for "A", so the returned one is shown. "B" has none in the
  // answer and reads as an empty string.
  EXPECT_EQ(Text(data, "container.1.env.0.secret_value"), "s");
  EXPECT_EQ(Text(data, "container.1.env.1.secret_value"), "");
  // Every request comes back, the GPU one too.
  EXPECT_EQ(data.Get("container.1.resources.0.requests").Length(), 3u);
  EXPECT_EQ(Text(data, "container.1.resources.0.requests.memory"), "1Gi");
  // The part after `requests` is one map key although it contains a dot; it must not be split into
  // two path steps.
  EXPECT_EQ(Text(data, "container.1.resources.0.requests.nvidia.com/gpu"), "1");
}

// A workload's container that the current list lacks (after an import) keeps what the platform returned,
// the ports' flag included; an instance's container has ports of three members.
TEST(ContainerFlattening, ThePlainFormKeepsThePlatformsValuesAndGivesInstancePortsThreeMembers) {
  ResourceData data = AfterImport();
  ASSERT_TRUE(Flattened(data, Workload({{"spec", {{"containers", {{"app", ContainerAnswer()}}}}}})));
  // With no current list the ports stand in the answer's sorted order: metrics with UDP at 0, web
  // with TCP at 1. The upper case stays because there is no configured spelling to prefer.
  EXPECT_EQ(Column(data, "container.0.port", "protocol"), (std::vector<std::string>{"UDP", "TCP"}));
  EXPECT_EQ(Text(data, "container.0.readiness_probe.0.http_get.0.scheme"), "HTTP");
  EXPECT_TRUE(data.Get("container.0.port.1.enable_implicit_network_policy").AsBool());

  // The instance form: no enable_implicit_network_policy member at all.
  auto container = provider::flattenComputeWorkloadContainer(
      "app", Parse<workload_models::V1ContainerSpec>(ContainerAnswer()));
  const cty::Value& port = container.Attr("port")->Elements().at(0);
  // Attr gives a null pointer when the object has no such member, which differs from a member
  // whose value is null. Adding the member as null would fail this check.
  EXPECT_EQ(port.Attr("enable_implicit_network_policy"), nullptr);
  EXPECT_EQ(port.Attr("name")->AsString(), "metrics");
}

// The map gets the requests that were returned and no others: with cpu alone in the answer, memory
// must not turn up as an empty entry.
TEST(ContainerFlattening, ResourceRequestsComeBackOnlyAsReturned) {
  ResourceData data = AfterImport();
  json answer = {{"image", "nginx"}, {"resources", {{"requests", {{"cpu", "500m"}}}}}};
  ASSERT_TRUE(Flattened(data, Workload({{"spec", {{"containers", {{"app", answer}}}}}})));
  const cty::Value requests = data.Get("container.0.resources.0.requests");
  EXPECT_EQ(requests.Length(), 1u) << requests.ToDebugString();
  EXPECT_EQ(Text(data, "container.0.resources.0.requests.cpu"), "500m");
}

TEST(VirtualMachineFlattening, UserDataIsDecodedAndAMissingMachineLeavesASlot) {
  struct Case {
    std::string encoded;
    std::string state;
  };
  // Base64 is decoded for the state, empty stays empty, and text that isn't valid base64 is passed
  // on unchanged instead of failing the read.
  const Case cases[] = {{"I2Nsb3VkLWNvbmZpZw==", "#cloud-config"}, {"", ""}, {"not base64!", "not base64!"}};
  for (const Case& c : cases) {
    ResourceData data = AfterImport();
    json vm = {{"image", "ubuntu"},
               {"userData", c.encoded},
               {"ports", {{"ssh", {{"port", 22}, {"protocol", "TCP"}}}}}};
    ASSERT_TRUE(Flattened(data, Workload({{"spec", {{"virtualMachines", {{"vm", vm}}}}}})));
    EXPECT_EQ(Text(data, "virtual_machine.0.user_data"), c.state) << c.encoded;
    EXPECT_EQ(Text(data, "virtual_machine.0.port.0.protocol"), "TCP");
  }
  // The plan has one machine and the answer none. The list keeps its length of 1 with an empty
  // slot, so the difference between the two remains visible.
  ResourceData data = AfterCreate({{"virtual_machine", {{{"name", "vm"}, {"image", "ubuntu"}}}}});
  ASSERT_TRUE(Flattened(data, Workload(json::object())));
  EXPECT_EQ(Number(data, "virtual_machine.#"), 1);
  EXPECT_EQ(Text(data, "virtual_machine.0.name"), "");
}

TEST(PullCredentials, PlacedByServerWithTheConfiguredPasswordAndNeverAReturnedOne) {
  // The two servers stand in the opposite order to the answer and have different passwords, so a
  // password attached by position instead of by server would show.
  json config = {
      {"image_pull_credentials",
       {{{"docker_registry", {{{"server", "b.example"}, {"username", "u"}, {"password", "s3cret"}}}}},
        {{"docker_registry", {{{"server", "a.example"}, {"username", "u"}, {"password", "other"}}}}}}}};
  // Server a.example comes twice, c.example is unknown to the configuration, and two entries carry
  // a password that must not reach the state.
  json answer = {
      {"imagePullCredentials",
       {{{"dockerRegistry", {{"server", "a.example"}, {"username", "u1"}}}},
        {{"dockerRegistry", {{"server", "a.example"}, {"username", "u2"}, {"password", "leaked"}}}},
        {{"dockerRegistry", {{"server", "b.example"}, {"username", "u"}, {"email", "e@x"}}}},
        {{"dockerRegistry", {{"server", "c.example"}, {"username", "u"}, {"password", "leaked"}}}}}}};
  ResourceData data = AfterCreate(config);
  ASSERT_TRUE(Flattened(data, Workload({{"spec", answer}})));
  // b.example returns to position 0 and a.example to 1, where the second entry replaces the first;
  // c.example is new and follows at 2. Four returned entries thus give three rows.
  EXPECT_EQ(Column(data, "image_pull_credentials", "docker_registry.0.server"),
            (std::vector<std::string>{"b.example", "a.example", "c.example"}));
  EXPECT_EQ(Text(data, "image_pull_credentials.0.docker_registry.0.password"), "s3cret");
  EXPECT_EQ(Text(data, "image_pull_credentials.0.docker_registry.0.email"), "e@x");
  EXPECT_EQ(Text(data, "image_pull_credentials.1.docker_registry.0.username"), "u2") << "the later one wins";
  EXPECT_EQ(Text(data, "image_pull_credentials.1.docker_registry.0.password"), "other");
  // There is no configured entry to take a password from, and the returned one is dropped, so the
  // value reads as empty.
  EXPECT_EQ(Text(data, "image_pull_credentials.2.docker_registry.0.password"), "");

  // After an import there is no current list to match servers against: the four entries stay in
  // the answer's order, both a.example rows included, and every password is empty.
  ResourceData imported = AfterImport();
  ASSERT_TRUE(Flattened(imported, Workload({{"spec", answer}})));
  EXPECT_EQ(Column(imported, "image_pull_credentials", "docker_registry.0.username"),
            (std::vector<std::string>{"u1", "u2", "u", "u"}));
  EXPECT_EQ(Column(imported, "image_pull_credentials", "docker_registry.0.password"),
            (std::vector<std::string>{"", "", "", ""}));
}

TEST(WorkloadFlattening, TopLevelValuesNetworkInterfacesAndVolumeClaims) {
  // Nests an allocation template inside a claim template inside an assignment, so that one answer
  // passes through each level of the network interface. The second volume claim leaves out its
  // resources.
  const json spec = json::parse(R"({
    "networkInterfaces": [{
      "network": "n1", "enableOneToOneNat": false, "ipFamilies": ["IPv4", "IPv6"],
      "assignments": [{
        "slug": "a1", "mode": "MODE_AUTO",
        "allocationClaimTemplate": {"spec": {
          "ipFamily": "IPv6", "prefixLength": 64,
          "reclaimPolicy": {"action": "RETAIN", "idleRetentionPeriod": "1h"},
          "allocation": {"template": {"spec": {"allocationClass": "c"}}}}}}]}],
    "volumeClaimTemplates": [
      {"name": "data", "slug": "d",
       "spec": {"storageClass": "fast", "resources": {"requests": {"storage": "10Gi", "cpu": "1"}}}},
      {"name": "logs", "spec": {"storageClass": "slow"}}]})");
  ResourceData data = AfterImport();
  // The metadata patch adds annotations beside the version and labels of the base document, so all
  // three can be checked at once.
  ASSERT_TRUE(Flattened(data, Workload({{"spec", spec}, {"metadata", {{"annotations", {{"x", "y"}}}}}})));
  EXPECT_EQ(Text(data, "name"), "web");
  EXPECT_EQ(Text(data, "version"), "3");
  EXPECT_EQ(Text(data, "labels.team"), "a");
  EXPECT_EQ(Text(data, "annotations.x"), "y");
  // The answer says false explicitly, overriding the base document's true.
  EXPECT_FALSE(data.Get("network_interface.0.enable_one_to_one_nat").AsBool());
  EXPECT_EQ(data.Get("network_interface.0.ip_families").Length(), 2u);
  EXPECT_EQ(Text(data, "network_interface.0.assignments.0.mode"), "MODE_AUTO");
  const std::string claim = "network_interface.0.assignments.0.allocation_claim_template.0";
  EXPECT_EQ(Number(data, claim + ".prefix_length"), 64);
  EXPECT_EQ(Text(data, claim + ".reclaim_policy.0.idle_retention_period"), "1h");
  EXPECT_EQ(Text(data, claim + ".allocation.0.template.0.allocation_class"), "c");
  // The reclaim policy belongs to the outer claim template. The inner allocation template has
  // none, and the outer one must not be copied into it.
  EXPECT_EQ(Number(data, claim + ".allocation.0.template.0.reclaim_policy.#"), 0);
  EXPECT_EQ(Column(data, "volume_claim", "storage_class"), (std::vector<std::string>{"fast", "slow"}));
  EXPECT_EQ(data.Get("volume_claim.0.resources.0.requests").Length(), 2u);
  EXPECT_EQ(Text(data, "volume_claim.0.resources.0.requests.storage"), "10Gi");
  EXPECT_EQ(Text(data, "volume_claim.0.resources.0.requests.cpu"), "1");
  // A claim without resources reads as an empty map of requests and causes no error.
  EXPECT_EQ(data.Get("volume_claim.1.resources.0.requests").Length(), 0u);
}

TEST(WorkloadFlattening, ContainerRuntimeEnvironment) {
  // -1 marks a member that is left out, so it can't be confused with a returned zero.
  struct Case {
    const char* what;
    json runtime;     // the workload spec record's runtime; null: none
    int64_t blocks;   // blocks written to container_runtime_environment
    int64_t grace;    // -1: left out
    int64_t sysctls;  // entries; -1: no sysctl member
  };
  // The data starts with a grace period of 5 and one DNS block. With no runtime both stay; with a
  // runtime that lacks containers the whole block goes; with containers the grace period is taken
  // from the answer, so "30" gives 30 and an empty string gives null, not the old 5. In the last
  // case two sysctls named "a" make one map entry.
  const Case cases[] = {
      {"no runtime keeps what the data holds", nullptr, 1, 5, -1},
      {"a runtime without containers", json::object(), 0, -1, -1},
      {"grace period parsed, sysctls absent",
       {{"containers",
         {{"terminationGracePeriodSeconds", "30"}, {"securityContext", {{"runAsUser", "1000"}}}}}},
       1,
       30,
       -1},
      // An empty list sets no sysctl: null, as a configuration without any has it.
      {"grace period empty, sysctls empty",
       {{"containers",
         {{"terminationGracePeriodSeconds", ""}, {"securityContext", {{"sysctls", json::array()}}}}}},
       1,
       -1,
       -1},
      {"later sysctl of one name wins",
       {{"containers",
         {{"securityContext",
           {{"sysctls", {{{"name", "a"}, {"value", "1"}}, {{"name", "a"}, {"value", "2"}}}}}}}}},
       1,
       -1,
       1},
  };
  for (const Case& c : cases) {
    // The block is there before the answer is flattened, which lets the cases tell a kept value
    // from a cleared one.
    ResourceData data =
        AfterCreate({{"container_runtime_environment",
                      {{{"termination_grace_period_seconds", 5}, {"dns", {json::object()}}}}}});
    json spec = json::object();
    // A null runtime is left out of the document altogether, which is the answer of a workload
    // that never had one.
    if (!c.runtime.is_null()) spec["runtime"] = c.runtime;
    ASSERT_TRUE(Flattened(data, Workload({{"spec", spec}}))) << c.what;
    const std::string env = "container_runtime_environment";
    EXPECT_EQ(Number(data, env + ".#"), c.blocks) << c.what;
    // With no block written there is no element 0 to look into.
    if (c.blocks == 0) continue;
    // The stored object tells a member left out (null) from a zero one.
    const cty::Value block = data.State().Attr(env)->Elements().at(0);
    const cty::Value& grace = *block.Attr("termination_grace_period_seconds");
    // Null gives -1 and a number that isn't a whole int64 gives -2, so a bad number can't pass for
    // a member left out.
    EXPECT_EQ(grace.IsNull() ? -1 : grace.AsNumber().ToInt64().value_or(-2), c.grace) << c.what;
    // None of the answers has DNS settings, yet the planned DNS block stays wherever the runtime
    // block does.
    EXPECT_EQ(Number(data, env + ".0.dns.#"), 1) << c.what;
    const cty::Value& security = *block.Attr("security_context");
    // No security context, no sysctl member and a null sysctl all count as -1; an empty map would
    // give 0 and fail the case.
    const cty::Value* sysctl = security.Length() == 0 ? nullptr : security.Elements().at(0).Attr("sysctl");
    EXPECT_EQ(sysctl == nullptr || sysctl->IsNull() ? -1 : static_cast<int64_t>(sysctl->Length()), c.sysctls)
        << c.what;
  }
}

TEST(WorkloadFlattening, ResolverSettingsAndHostAliasesComeBackAsTheDnsBlock) {
  ResourceData data = AfterImport();
  // Host aliases and resolver settings are separate members in the API but share one dns block in
  // state. On the way `ip` becomes `address`, `searches` becomes `search`, and the list of name
  // and value options becomes a map, so ndots is read by its key.
  json runtime = {{"containers",
                   {{"hostAliases", {{{"ip", "10.0.0.1"}, {"hostnames", {"a", "b"}}}}},
                    {"dnsConfig",
                     {{"nameservers", {"1.1.1.1"}},
                      {"searches", {"svc"}},
                      {"options", {{{"name", "ndots"}, {"value", "2"}}}}}}}}};
  ASSERT_TRUE(Flattened(data, Workload({{"spec", {{"runtime", runtime}}}})));
  const std::string dns = "container_runtime_environment.0.dns.0";
  EXPECT_EQ(Text(data, dns + ".host_aliases.0.address"), "10.0.0.1");
  EXPECT_EQ(data.Get(dns + ".host_aliases.0.hostnames").Length(), 2u);
  EXPECT_EQ(Text(data, dns + ".resolver_config.0.nameservers.0"), "1.1.1.1");
  EXPECT_EQ(Text(data, dns + ".resolver_config.0.search.0"), "svc");
  EXPECT_EQ(Text(data, dns + ".resolver_config.0.options.ndots"), "2");

  // An empty dnsConfig says nothing about the resolver, so no resolver_config block may appear for
  // it.
  ResourceData bare = AfterImport();
  ASSERT_TRUE(Flattened(
      bare, Workload({{"spec", {{"runtime", {{"containers", {{"dnsConfig", json::object()}}}}}}}})));
  EXPECT_EQ(Number(bare, "container_runtime_environment.0.dns.0.resolver_config.#"), 0);
}

// The virtual-machine runtime settings come back as the container ones do; settings without DNS entries
// while the data holds no block are the ones a removal sent, and read as none.
TEST(WorkloadFlattening, VirtualMachineRuntimeEnvironment) {
  const json runtime = {
      {"virtualMachines", {{"hostAliases", {{{"ip", "10.0.0.2"}, {"hostnames", {"vm"}}}}}}}};
  ResourceData data = AfterImport();
  ASSERT_TRUE(Flattened(data, Workload({{"spec", {{"runtime", runtime}}}})));
  EXPECT_EQ(Text(data, "virtual_machine_runtime_environment.0.dns.0.host_aliases.0.address"), "10.0.0.2");
  EXPECT_EQ(Number(data, "virtual_machine_runtime_environment.0.dns.0.resolver_config.#"), 0);
  // The two runtime blocks are filled independently: settings for virtual machines must not create
  // the container block.
  EXPECT_EQ(Number(data, "container_runtime_environment.#"), 0);

  const json zeroed = {{"virtualMachines", json::object()}};
  // The same empty settings are read twice. Here the data holds no block, so none is written;
  // below, the data has one with a DNS block, and that stays.
  ResourceData removed = AfterCreate(json::object());
  ASSERT_TRUE(Flattened(removed, Workload({{"spec", {{"runtime", zeroed}}}})));
  EXPECT_EQ(Number(removed, "virtual_machine_runtime_environment.#"), 0);
  ResourceData kept = AfterCreate({{"virtual_machine_runtime_environment", {{{"dns", {json::object()}}}}}});
  ASSERT_TRUE(Flattened(kept, Workload({{"spec", {{"runtime", zeroed}}}})));
  EXPECT_EQ(Number(kept, "virtual_machine_runtime_environment.0.dns.#"), 1);
}

// After an import nothing is current: optional values the platform leaves at their zero are null in state, as
// a configuration that leaves them out has them, while values with a default keep what was returned.
TEST(WorkloadFlattening, AfterAnImportUnsetOptionalValuesAreNull) {
  // Members are either missing or empty: env "B" has a reference without a field path,
  // capabilities and the runtime's security context are empty objects, and nameservers is an empty
  // list. The patch below also removes the base document's labels by setting them to null.
  const json spec = json::parse(R"({
    "networkInterfaces": [{"network": "n1", "enableOneToOneNat": true}],
    "imagePullCredentials": [{"dockerRegistry": {"username": "u"}}],
    "volumeClaimTemplates": [{"name": "data", "spec": {"storageClass": "fast"}}],
    "containers": {"app": {"image": "nginx", "ports": {"web": {"port": 80, "protocol": "TCP"}},
                           "env": {"A": {"value": "1"}, "B": {"valueFrom": {"instanceFieldRef": {}}}},
                           "readinessProbe": {"httpGet": {"port": 80, "path": "/"}},
                           "securityContext": {"capabilities": {}}}},
    "runtime": {"containers": {"terminationGracePeriodSeconds": "30", "securityContext": {},
                               "dnsConfig": {"nameservers": []}}}})");
  ResourceData data = AfterImport();
  ASSERT_TRUE(Flattened(
      data,
      Workload(
          {{"spec", spec},
           {"metadata", {{"labels", nullptr}}},
           {"targets",
            {{"t",
              {{"spec",
                {{"deployments",
                  {{"minReplicas", 1}, {"scaleSettings", {{"metrics", {{{"metric", "cpu"}}}}}}}}}}}}}}})));
  const cty::Value state = data.State();
  // Walks the stored state one part at a time, since a null has to be told from a zero value. For
  // "container.0.command" it takes the attribute container, then element 0 because the part starts
  // with a digit, then the attribute command. A path must name attributes that exist in the
  // schema, as the result of Attr is dereferenced at once, and it can't lead through a map.
  auto at = [&](const char* path) -> cty::Value {
    cty::Value v = state;
    std::string_view rest = path;
    while (!rest.empty()) {
      size_t dot = rest.find('.');
      std::string part(rest.substr(0, dot));
      v = std::isdigit(static_cast<unsigned char>(part[0])) ? v.Elements().at(std::stoul(part))
                                                            : *v.Attr(part);
      // After the last part there is no dot left, so `rest` becomes empty and ends the loop.
      rest = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
    }
    return v;
  };
  // Covers scalars, lists and maps at several depths. If one of them came back as "", 0 or an
  // empty list, it would differ from a configuration that leaves the attribute out, and the first
  // plan after an import would show a change. In the env entries, index 0 is "A", which has no
  // secret, and index 1 is "B", which has no plain value.
  for (const char* unset : {"labels",
                            "network_interface.0.subnet",
                            "network_interface.0.ipv6_subnet",
                            "image_pull_credentials.0.docker_registry.0.server",
                            "image_pull_credentials.0.docker_registry.0.email",
                            "volume_claim.0.slug",
                            "target.0.max_replicas",
                            "target.0.scale_settings.0.metrics.0.average_value",
                            "target.0.scale_settings.0.metrics.0.average_utilization",
                            "container.0.command",
                            "container.0.args",
                            "container.0.env.0.secret_value",
                            "container.0.env.1.value",
                            "container.0.env.1.value_from.0.instance_field_ref.0.field_path",
                            "container.0.env.1.value_from.0.instance_field_ref.0.optional",
                            "container.0.readiness_probe.0.http_get.0.http_headers",
                            "container.0.security_context.0.capabilities.0.add",
                            "container.0.security_context.0.capabilities.0.drop",
                            "container_runtime_environment.0.security_context.0.supplemental_groups",
                            "container_runtime_environment.0.dns.0.resolver_config.0.nameservers",
                            "container_runtime_environment.0.dns.0.resolver_config.0.search"}) {
    EXPECT_TRUE(at(unset).IsNull()) << unset << " = " << at(unset).ToDebugString();
  }
  // Returned values, zero or not, where the schema has a default: the configuration's default plans them.
  EXPECT_EQ(at("container.0.port.0.protocol"), cty::StringVal("TCP"));
  // The answer has none of the three members checked from here on, so false, an empty string and 0
  // are the zero values of the parsed model, written as they are.
  EXPECT_EQ(at("container.0.port.0.enable_implicit_network_policy"), cty::BoolVal(false));
  EXPECT_EQ(at("container.0.security_context.0.run_as_user"), cty::StringVal(""));
  EXPECT_EQ(at("container.0.readiness_probe.0.initial_delay_seconds"), cty::IntVal(0));
}

TEST(WorkloadFlattening, AnAnswerLackingWhatTheStateNeedsIsAnErrorAndWritesNothing) {
  struct Case {
    json patch;
    const char* message;
  };
  // A target without a spec and one whose spec has no deployments give the same message. Where the
  // missing part belongs to a named item, the message names it; a credential without a registry
  // has no server to name.
  const Case cases[] = {
      {{{"spec", nullptr}}, "incomplete workload answer: no spec"},
      {{{"targets", {{"ams", json::object()}}}},
       "incomplete workload answer: target \"ams\" has no deployments"},
      {{{"targets", {{"ams", {{"spec", json::object()}}}}}},
       "incomplete workload answer: target \"ams\" has no deployments"},
      {{{"spec", {{"volumeClaimTemplates", {{{"name", "data"}}}}}}},
       "incomplete workload answer: volume claim \"data\" has no spec"},
      {{{"spec", {{"imagePullCredentials", {json::object()}}}}},
       "incomplete workload answer: an image pull credential has no registry"},
  };
  for (const Case& c : cases) {
    // The planned name differs from the answer's "web". Finding "planned" afterwards shows that
    // the answer is checked before the first value is written.
    ResourceData data = AfterCreate({{"name", "planned"}});
    auto flattened = provider::flattenComputeWorkload(data, Workload(c.patch));
    ASSERT_FALSE(flattened) << c.patch;
    EXPECT_EQ(flattened.error().message(), c.message);
    EXPECT_EQ(Text(data, "name"), "planned");
  }
}

TEST(WorkloadFlattening, AFailedWriteStopsAtItsRowWithItsMessage) {
  sdk::schema::SchemaMap schema = Schema();
  // Removing the attribute from a copy of the schema makes its write fail. The workload has no
  // containers, so this also shows that an empty container list is still written.
  schema.erase("container");
  auto type = sdk::schema::ImpliedType(sdk::schema::ToCoreBlock(schema, sdk::schema::BlockKind::Resource));
  ResourceData data(schema, cty::NullVal(type));
  data.SetId("wl-1");
  auto flattened = provider::flattenComputeWorkload(data, Workload(json::object()));
  ASSERT_FALSE(flattened);
  // rfind with position 0 finds a match at the very start or nowhere, so this tests the prefix and
  // leaves the wording after it open.
  EXPECT_EQ(flattened.error().message().rfind("error setting container: ", 0), 0u)
      << flattened.error().message();
  // A write that fails does not undo the earlier ones: the network interface is already in the
  // data. That differs from an incomplete answer, which is refused before anything is written.
  EXPECT_EQ(Text(data, "network_interface.0.network"), "default");
  EXPECT_EQ(Number(data, "target.#"), 0);
}

TEST(InstanceFlattening, InstancesCarryTheirContainersMachinesAndInterfaces) {
  json containers = {{"app", {{"image", "nginx"}}}, {"log", {{"image", "fluent"}}}};
  // A running instance with containers, an init container and an interface, but no virtual
  // machines and no IPv6 aliases, so filled and absent lists can be compared in one value.
  auto running = Parse<workload_models::Workloadv1Instance>(
      {{"name", "i-1"},
       {"phase", "RUNNING"},
       {"ipAddress", "10.0.0.2"},
       {"containers", containers},
       {"initContainers", {{"init", {{"image", "busybox"}}}}},
       {"networkInterfaces",
        {{{"network", "n"}, {"ipAddress", "10.0.0.2"}, {"ipAddressAliases", {"10.0.0.9"}}}}},
       {"location", {{"city", "Amsterdam"}}}});
  // Works from the instance alone, without resource data: there is no current list to follow, and
  // containers take the plain form described above.
  cty::Value instance = provider::flattenComputeWorkloadInstance(running);
  EXPECT_EQ(instance.Attr("phase")->AsString(), "RUNNING");
  EXPECT_EQ(instance.Attr("ip_address")->AsString(), "10.0.0.2");
  EXPECT_EQ(instance.Attr("container")->Length(), 2u);
  EXPECT_EQ(instance.Attr("init_container")->Length(), 1u);
  // A kind the instance doesn't have is an empty list, not a null one, so Length can be asked
  // without a null check.
  EXPECT_EQ(instance.Attr("virtual_machine")->Length(), 0u);
  const cty::Value& nic = instance.Attr("network_interface")->Elements().at(0);
  EXPECT_EQ(nic.Attr("ip_address_aliases")->Length(), 1u);
  // The answer leaves these aliases out, and they too come back as an empty list.
  EXPECT_EQ(nic.Attr("ipv6_address_aliases")->Length(), 0u);

  auto machine = Parse<workload_models::Workloadv1Instance>(
      {{"name", "i-2"}, {"virtualMachines", {{"vm", {{"image", "ubuntu"}}}}}});
  // Replaces the first instance's value. `nic` refers into that value, so its checks have to come
  // before this line.
  instance = provider::flattenComputeWorkloadInstance(machine);
  // A phase missing from the answer becomes an empty string.
  EXPECT_EQ(instance.Attr("phase")->AsString(), "");
  EXPECT_EQ(instance.Attr("virtual_machine")->Length(), 1u);
  EXPECT_EQ(instance.Attr("container")->Length(), 0u);

  // The whole list is a value the instances attribute takes.
  ResourceData data = AfterImport();
  // The two instances fill different members, so this also shows that such values fit into one
  // list under the schema's element type.
  EXPECT_TRUE(
      data.Set("instances", cty::TupleVal({provider::flattenComputeWorkloadInstance(running), instance})));
  EXPECT_EQ(Number(data, "instances.#"), 2);
  // Containers come in the sorted order of the answer's object, "app" and then "log", so index 1
  // is "log".
  EXPECT_EQ(Text(data, "instances.0.container.1.name"), "log");
}

}  // namespace
