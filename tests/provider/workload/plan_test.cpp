// Planning with the workload schema: the platform's own annotations are kept whatever else changes, each
// entry decided on its own; a new slug replaces the workload, anything else updates it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "provider/workload/resource_corvellan_compute_workload.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/defaults.h"
#include "sdk/schema/lifecycle.h"
#include "tests/support/host/values.h"
#include "tests/support/hostcheck/proposed_new.h"

namespace {

using nlohmann::json;

// Kept as a std::string so the tests can append it to key prefixes and use it as a JSON object
// key.
const std::string kAnycast(provider::kAnycastSubnetsAnnotation);

// Built on first use and then shared by reference, so configurations, states and plans all work
// from one schema.
const sdk::schema::Resource& Workload() {
  static const sdk::schema::Resource r = provider::resourceComputeWorkload();
  return r;
}

const sdk::schema::CoreBlock& Block() {
  static const auto block = sdk::schema::ToCoreBlock(Workload().schema, sdk::schema::BlockKind::Resource);
  return block;
}

// A configuration with the given annotations (null: none given) and the other keys of `patch`.
sdk::cty::Value Config(const json& annotations, const json& patch = json::object()) {
  json doc = json::parse(R"({
    "name": "web", "slug": "web",
    "network_interface": [{"network": "default"}],
    "container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "k", "operator": "In", "values": ["v"]}]}]
  })");
  // Assigned directly rather than merged: a null here stays in the document as an explicit null,
  // whereas merge_patch would delete the key.
  doc["annotations"] = annotations;
  // A merge patch joins objects key by key but replaces arrays whole. A patch that touches
  // `container` must therefore repeat the name, image and resources it wants to keep.
  doc.merge_patch(patch);
  auto config = testhost::ConfigFromJson(Block(), doc.dump());
  EXPECT_TRUE(config.has_value()) << (config ? "" : config.error().message());
  // EXPECT_TRUE does not stop the test, so a failed conversion is reported above and a
  // default-constructed value is returned.
  return config.value_or(sdk::cty::Value());
}

// The stored state of the configuration, with an ID and the annotations the platform reported.
sdk::cty::Value State(const json& annotations, const json& patch = json::object()) {
  auto planned = sdk::schema::ApplyDefaults(Workload().schema, Config(annotations, patch));
  EXPECT_TRUE(planned.has_value());
  // Defaults are filled in first, then the entries are edited and rebuilt under the same object
  // type, so `id` and `version` are set as a stored workload would have them.
  sdk::cty::ValueMap attrs = planned->Entries();
  attrs["id"] = sdk::cty::StringVal("w-1");
  attrs["version"] = sdk::cty::StringVal("1");
  return sdk::cty::ObjectVal(planned->type(), std::move(attrs));
}

TEST(AnnotationSuppression, IgnoresTheCountAndThePlatformsOwnKeysWhateverTheValues) {
  // The two objects differ in `owner`, and only the first holds the platform's key, so their
  // annotation counts differ too: two against one.
  sdk::schema::ResourceData data(Workload().schema, State({{"owner", "a"}, {kAnycast, "s-1"}}),
                                 State({{"owner", "b"}}));
  // The `%` key stands for the number of entries in the map. It has to be ignored along with the
  // platform's key, since the missing entry alone changes the count.
  for (const std::string& key : {std::string("annotations.%"), "annotations." + kAnycast}) {
    EXPECT_TRUE(provider::suppressIgnoredWorkloadAnnotationDiff(key, "a", "b", data)) << key;
  }
  // Near misses: an ordinary annotation, the platform's key under another map, and the key without
  // its `annotations.` prefix. The values passed are the same as above, so only the key can decide
  // the result.
  for (const std::string& key : {std::string("annotations.owner"), "labels." + kAnycast, kAnycast}) {
    EXPECT_FALSE(provider::suppressIgnoredWorkloadAnnotationDiff(key, "a", "b", data)) << key;
  }
}

const sdk::cty::Value& Prior() {
  static const sdk::cty::Value prior = State({{"owner", "a"}, {kAnycast, "s-1"}});
  return prior;
}

// Runs one planning step: the configuration is combined with the prior state into a proposed
// value, and PlanStep receives all three. Any diagnostic fails the calling test.
sdk::schema::PlanOutcome Plan(const json& annotations, const json& patch = json::object(),
                              const sdk::cty::Value& prior = Prior()) {
  static const auto type = sdk::schema::MakeResourceType("corvellan_compute_workload", Workload());
  sdk::cty::Value config = Config(annotations, patch);
  auto outcome = sdk::schema::PlanStep(type, prior, hostcheck::ProposedNew(Block(), prior, config), config);
  // The streamed message is evaluated only when the expectation fails, so `front()` is not reached
  // on an empty list.
  EXPECT_TRUE(outcome.diagnostics.empty()) << outcome.diagnostics.front().summary;
  return outcome;
}

TEST(WorkloadPlan, KeepsThePlatformAnnotationWhateverElseChanges) {
  auto same = Plan({{"owner", "a"}});
  EXPECT_TRUE(same.unchanged);
  EXPECT_EQ(*same.planned.Attr("annotations"), *Prior().Attr("annotations"));

  auto changed = Plan({{"owner", "b"}});
  EXPECT_FALSE(changed.unchanged);
  // In the format string `{{` and `}}` print single braces and the `{}` between them takes the
  // key, giving `{<key> = "s-1", owner = "b"}`.
  EXPECT_EQ(changed.planned.Attr("annotations")->ToDebugString(),
            fmt::format(R"({{{} = "s-1", owner = "b"}})", kAnycast));

  // Left out, the annotations stay as they are; an empty map removes the configuration's own.
  EXPECT_TRUE(Plan(nullptr).unchanged);
  auto emptied = Plan(json::object());
  EXPECT_EQ(emptied.planned.Attr("annotations")->ToDebugString(), fmt::format(R"({{{} = "s-1"}})", kAnycast));
}

TEST(WorkloadPlan, ANewSlugReplacesTheWorkloadAndANewNameUpdatesIt) {
  const json annotations = {{"owner", "a"}};
  auto slug = Plan(annotations, {{"slug", "web-2"}});
  // Comparing the whole vector also proves that no other attribute forces replacement.
  EXPECT_EQ(slug.requires_replace, std::vector<sdk::cty::Path>{sdk::cty::Path().Attribute("slug")});
  auto name = Plan(annotations, {{"name", "web-2"}});
  EXPECT_FALSE(name.unchanged);
  EXPECT_TRUE(name.requires_replace.empty());
}

// The platform spells protocols and schemes in upper case: a configuration that spells them otherwise, or
// leaves them to their defaults, plans no change; another value does.
TEST(WorkloadPlan, ProtocolsAndSchemesThatDifferOnlyInLetterCasePlanNoChange) {
  // Builds a patch with one container; a null argument leaves that key out of the JSON altogether.
  auto container = [](const char* protocol, const char* scheme) {
    json port = {{"name", "web"}, {"port", 80}};
    json check = {{"port", 80}};
    if (protocol) port["protocol"] = protocol;
    if (scheme) check["scheme"] = scheme;
    // nlohmann reads a braced list as an object when every element is a pair starting with a
    // string, and as an array otherwise. The additional brace level around `resources` and
    // `readiness_probe` makes each a one-element array holding an object.
    return json{{"container",
                 {{{"name", "app"},
                   {"image", "nginx"},
                   {"resources", {{{"requests", {{"cpu", "1"}}}}}},
                   {"port", {port}},
                   {"readiness_probe",
                    {{{"success_threshold", 1}, {"failure_threshold", 1}, {"http_get", {check}}}}}}}}};
  };
  const json annotations = {{"owner", "a"}};
  // The shared prior has no port or probe, so this test stores its own, with the upper-case
  // spellings.
  const sdk::cty::Value prior = State({{"owner", "a"}, {kAnycast, "s-1"}}, container("TCP", "HTTP"));
  EXPECT_TRUE(Plan(annotations, container("tcp", "http"), prior).unchanged);
  EXPECT_TRUE(Plan(annotations, container(nullptr, nullptr), prior).unchanged);
  EXPECT_TRUE(Plan(annotations, container("Tcp", "HTTP"), prior).unchanged);
  auto other = Plan(annotations, container("udp", "https"), prior);
  EXPECT_FALSE(other.unchanged);
  const auto& planned = other.planned.Attr("container")->Elements().at(0);
  // The plan carries the configuration's own spelling, `udp`, and does not convert it to upper
  // case.
  EXPECT_EQ(*planned.Attr("port")->Elements().at(0).Attr("protocol"), sdk::cty::StringVal("udp"));
}

}  // namespace
