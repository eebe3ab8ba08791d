// The configuration check against the workload schema: what it refuses and accepts, duplicate names included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "provider/workload/resource_corvellan_compute_workload.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/validate.h"
#include "tests/support/host/values.h"

namespace {

using nlohmann::json;
using sdk::schema::Diagnostics;
using sdk::schema::SchemaMap;

// A complete configuration that each case changes with a patch. The case "base" applies an empty
// patch and expects no errors, so a refusal in another case comes from what its patch changed. An
// edit that makes this document invalid breaks the accepting cases too.
const json kBase = json::parse(R"({
  "name": "web", "slug": "web",
  "network_interface": [{"network": "default"}],
  "container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "100m"}}]}],
  "target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "region", "operator": "In", "values": ["us"]}]}]
})");

// A runtime environment list whose one block holds one empty dns block. The case
// "runtime_with_dns" shows that this is enough to be accepted, while "runtime_without_dns" is
// refused.
const char* const kDns = R"([{"dns": [{}]}])";

// Patches a copy of kBase, so cases do not affect each other, and converts the result through JSON
// text into a value shaped by the resource's block.
sdk::cty::Value Config(const json& patch) {
  json doc = kBase;
  // A JSON merge patch merges objects key by key, removes a key whose patch value is null, and
  // replaces an array whole. So {"container": null} drops the container, and a patch that touches
  // one field of a container must spell out the entire container list, name, image and resources
  // included.
  doc.merge_patch(patch);
  // Built on the first call and reused by later ones, since the patch changes the configuration
  // and not the schema.
  static const auto block =
      sdk::schema::ToCoreBlock(provider::resourceComputeWorkload().schema, sdk::schema::BlockKind::Resource);
  auto config = testhost::ConfigFromJson(block, doc.dump());
  // A fatal ASSERT cannot be used in a function that returns a value, so a failed conversion is
  // recorded here and the caller goes on with a default value. A patch must therefore convert
  // cleanly even when it leaves out a required block: the refusal has to come from the validation.
  EXPECT_TRUE(config.has_value()) << (config ? "" : config.error().message());
  return config ? *config : sdk::cty::Value();
}

// Runs the whole schema check on the patched configuration and returns its diagnostics. Tests that
// need an unknown value call Config and the validator themselves, because a JSON patch has no way
// to write one.
Diagnostics Check(const json& patch) {
  static const SchemaMap schema = provider::resourceComputeWorkload().schema;
  auto config = Config(patch);
  return sdk::schema::ValidateConfig(schema, config);
}

struct Case {
  // Becomes the last part of the gtest name, so it must be unique in the suite and made of
  // letters, digits and underscores.
  const char* name;
  // JSON text of a merge patch over kBase; "{}" leaves it as it is.
  std::string patch;
  // Empty: the configuration is accepted. Otherwise a part of the summary of every error (a conflict is
  // reported on both of its sides).
  std::string refusal;
  // The attribute that the first error points at, when given.
  std::string at = "";
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then print the case's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WorkloadValidation : public testing::TestWithParam<Case> {};

TEST_P(WorkloadValidation, RefusesOrAccepts) {
  const Case& c = GetParam();
  Diagnostics diags = Check(json::parse(c.patch));
  if (c.refusal.empty()) {
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(diags.empty()) << diags.front().summary;
    return;
  }
  // Fatal, because with no diagnostics the loop below would pass without checking anything and
  // diags[0] would be out of range.
  ASSERT_FALSE(diags.empty()) << "accepted";
  // One unrelated extra error fails the case, so a patch must break just the rule it is named for.
  for (const auto& d : diags) EXPECT_NE(d.summary.find(c.refusal), std::string::npos) << d.summary;
  if (!c.at.empty()) {
    // The path is written with brackets, as in container[1].name, whereas the summaries of missing
    // fields use dots, as in container.0.resources.
    EXPECT_EQ(diags[0].attribute.ToString(), c.at);
  }
}

// A std::string, as is kInit, so that a raw literal can be joined to it with +. kDns is a plain
// pointer, which is why the cases wrap one operand in std::string first.
const std::string kVM = R"({"name": "vm", "image": "ubuntu", "resources": [{"requests": {"cpu": "1"}}]})";
// Serves as an init container and as a container alike; listing it twice gives the duplicate name
// "setup".
const std::string kInit =
    R"({"name": "setup", "image": "busybox", "resources": [{"requests": {"cpu": "1"}}]})";

// Duplicates are expected at the later occurrence: ports http, admin, http point at port[2]. Names
// are compared within one list, so two containers may each have a port "http", and a container and
// an init container may both be "app". Registry servers are compared across the
// image_pull_credentials blocks: ghcr.io in blocks 0 and 2 is refused at block 2. Environment
// variables clash by key, even if one has a value and the other a secret_value.
INSTANTIATE_TEST_SUITE_P(
    Configurations, WorkloadValidation,
    testing::Values(
        Case{"base", "{}", ""},
        Case{"container_and_vm", R"({"virtual_machine": [)" + kVM + "]}", "conflicts with"},
        Case{"init_container_and_vm",
             R"({"container": null, "init_container": [)" + kInit + R"(], "virtual_machine": [)" + kVM + "]}",
             "\"init_container\": conflicts with virtual_machine"},
        Case{"container_and_init_container", R"({"init_container": [)" + kInit + "]}", ""},
        Case{"vm_alone", R"({"container": null, "virtual_machine": [)" + kVM + "]}", ""},
        Case{"both_runtimes",
             std::string(R"({"container_runtime_environment": )") + kDns +
                 R"(, "virtual_machine_runtime_environment": )" + kDns + "}",
             "conflicts with"},
        Case{"runtime_without_dns",
             R"({"container_runtime_environment": [{"share_process_namespace": true}]})",
             "\"container_runtime_environment.0.dns\": required field is not set"},
        Case{"runtime_with_dns", std::string(R"({"virtual_machine_runtime_environment": )") + kDns + "}", ""},
        Case{"no_network_interface", R"({"network_interface": null})",
             "\"network_interface\": required field is not set"},
        Case{"no_target", R"({"target": null})", "\"target\": required field is not set"},
        Case{"target_without_selector", R"({"target": [{"name": "t", "min_replicas": 1}]})",
             "\"target.0.selector\": required field is not set"},
        Case{
            "selector_without_values",
            R"({"target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "k", "operator": "In", "values": []}]}]})",
            "\"target.0.selector.0.values\""},
        Case{"selector_without_operator",
             R"({"target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "k", "values": ["v"]}]}]})",
             "\"target.0.selector.0.operator\": required field is not set"},
        Case{"container_without_resources", R"({"container": [{"name": "app", "image": "nginx"}]})",
             "\"container.0.resources\": required field is not set"},
        Case{
            "two_resources_blocks",
            R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}, {"requests": {"cpu": "2"}}]}]})",
            "1 item maximum"},
        Case{"resources_without_requests",
             R"({"container": [{"name": "app", "image": "nginx", "resources": [{}]}]})",
             "\"container.0.resources.0.requests\": required field is not set"},
        Case{
            "probe_without_thresholds",
            R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}], "liveness_probe": [{"success_threshold": 1, "tcp_socket": [{"port": 80}]}]}]})",
            "\"container.0.liveness_probe.0.failure_threshold\": required field is not set"},
        Case{
            "allocation_by_name_selector_and_template",
            R"({"network_interface": [{"network": "n", "assignments": [{"slug": "a", "mode": "ONE_TO_ONE_NAT",
                 "allocation_claim_template": [{"ip_family": "IPv4", "prefix_length": 32, "allocation": [{"name": "pool",
                 "selector": [{"allocation_class": "c", "match_expressions": [{"key": "k", "operator": "In", "values": ["v"]}]}],
                 "template": [{"allocation_class": "c", "ip_family": "IPv4", "prefix_length": 28,
                               "reclaim_policy": [{"action": "RETAIN"}]}]}]}]}]}]})",
            ""},
        Case{"duplicate_container", R"({"container": [)" + kInit + "," + kInit + "]}",
             "duplicate container name \"setup\": each container needs a name of its own",
             "container[1].name"},
        Case{"duplicate_init_container", R"({"init_container": [)" + kInit + "," + kInit + "]}",
             "duplicate init container name \"setup\"", "init_container[1].name"},
        Case{
            "same_name_as_container_and_init_container",
            R"({"init_container": [{"name": "app", "image": "busybox", "resources": [{"requests": {"cpu": "1"}}]}]})",
            ""},
        Case{
            "duplicate_target",
            R"({"target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "k", "operator": "In", "values": ["v"]}]},
                            {"name": "t", "min_replicas": 2, "selector": [{"key": "k", "operator": "In", "values": ["w"]}]}]})",
            "duplicate target name \"t\": each target needs a name of its own", "target[1].name"},
        Case{"duplicate_port",
             R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}],
                 "port": [{"name": "http", "port": 80}, {"name": "admin", "port": 81}, {"name": "http", "port": 8080}]}]})",
             "duplicate port name \"http\": each port needs a name of its own", "container[0].port[2].name"},
        Case{
            "duplicate_vm_port",
            R"({"container": null, "virtual_machine": [{"name": "vm", "image": "ubuntu", "resources": [{"requests": {"cpu": "1"}}],
                 "port": [{"name": "ssh", "port": 22}, {"name": "ssh", "port": 2222}]}]})",
            "duplicate port name \"ssh\"", "virtual_machine[0].port[1].name"},
        Case{"duplicate_env",
             R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}],
                 "env": [{"key": "MODE", "value": "a"}, {"key": "MODE", "secret_value": "hunter2"}]}]})",
             "duplicate environment variable key \"MODE\": each environment variable needs a key of its own",
             "container[0].env[1].key"},
        Case{"duplicate_registry_server",
             R"({"image_pull_credentials": [
                 {"docker_registry": [{"server": "ghcr.io", "username": "a", "password": "p1"}]},
                 {"docker_registry": [{"server": "quay.io", "username": "b", "password": "p2"}]},
                 {"docker_registry": [{"server": "ghcr.io", "username": "c", "password": "p3"}]}]})",
             "duplicate docker registry server \"ghcr.io\": each docker registry needs a server of its own",
             "image_pull_credentials[2].docker_registry[0].server"},
        Case{"two_registries_without_server",
             R"({"image_pull_credentials": [{"docker_registry": [{"username": "a", "password": "p1"}]},
                                             {"docker_registry": [{"username": "b", "password": "p2"}]}]})",
             "duplicate docker registry server \"\"", "image_pull_credentials[1].docker_registry[0].server"},
        Case{
            "same_port_name_in_two_containers",
            R"({"container": [{"name": "a", "image": "x", "resources": [{"requests": {"cpu": "1"}}], "port": [{"name": "http", "port": 80}]},
                               {"name": "b", "image": "x", "resources": [{"requests": {"cpu": "1"}}], "port": [{"name": "http", "port": 80}]}]})",
            ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A plain TEST can share the suite name because the parameterised cases are registered under
// Configurations/WorkloadValidation. A filter on WorkloadValidation.* therefore runs only the
// plain tests.
TEST(WorkloadValidation, DuplicateRefusalNeverShowsValues) {
  Diagnostics diags = Check(json::parse(
      R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}],
          "env": [{"key": "TOKEN", "secret_value": "hunter2"}, {"key": "TOKEN", "secret_value": "hunter3"}]}]})"));
  ASSERT_EQ(diags.size(), 1u);
  // Both secrets begin with "hunter", so one search covers the first and the second.
  EXPECT_EQ(diags[0].summary.find("hunter"), std::string::npos);
}

// Starts from two containers named "setup", which the case "duplicate_container" shows to be
// refused while both names are known. An accepted result here is thus due to the unknown value
// alone.
TEST(WorkloadValidation, UnknownNamesAreNotCompared) {
  static const SchemaMap schema = provider::resourceComputeWorkload().schema;
  auto config = Config(json::parse(R"({"container": [)" + kInit + "," + kInit + "]}"));
  auto containers =
      testhost::WithUnknown(config, sdk::cty::Path().Attribute("container").Index(1).Attribute("name"));
  ASSERT_TRUE(containers.has_value());
  const auto* list = containers->Attr("container");
  // Calls the validator attached to the container attribute directly, so no other rule of the
  // schema takes part.
  EXPECT_TRUE(schema.at("container").validate(*list, sdk::cty::Path().Attribute("container")).empty());
  // Starts again from the fully known configuration and makes the list itself unknown, so the
  // validator has no elements to walk and must cope with that.
  auto whole = testhost::WithUnknown(config, sdk::cty::Path().Attribute("container"));
  ASSERT_TRUE(whole.has_value());
  EXPECT_TRUE(schema.at("container").validate(*whole->Attr("container"), sdk::cty::Path()).empty());
}

// A check that a dynamic block makes is unknown until the plan: the probe is not refused for it.
TEST(WorkloadValidation, AProbeWhoseCheckIsUnknownIsNotRefused) {
  auto config = Config(json::parse(
      R"({"container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}],
          "liveness_probe": [{"success_threshold": 1, "failure_threshold": 3, "http_get": [{"port": 80}]}]}]})"));
  // Blocks are lists, so each level takes an Attribute and an Index. The path stops at http_get
  // without an Index: the whole list of checks becomes unknown, not a field inside one.
  auto unknown = testhost::WithUnknown(config, sdk::cty::Path()
                                                   .Attribute("container")
                                                   .Index(0)
                                                   .Attribute("liveness_probe")
                                                   .Index(0)
                                                   .Attribute("http_get"));
  ASSERT_TRUE(unknown.has_value()) << unknown.error().message();
  static const SchemaMap schema = provider::resourceComputeWorkload().schema;
  // The thresholds are set and known, which leaves the unknown http_get as the one thing the probe
  // could be refused for.
  EXPECT_TRUE(sdk::schema::ValidateConfig(schema, *unknown).empty());
}

}  // namespace
