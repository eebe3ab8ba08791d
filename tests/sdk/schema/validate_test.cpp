/*
 * Checks configuration validation by comparing the severity, summary and path of the diagnostics
 * with an expected list. Config merges a JSON patch into a valid widget and decodes it, With swaps
 * in values that JSON cannot express, and ExpectDiagnostics runs ValidateConfig and compares.
 * Later tests build small schemas of their own for sensitive fields, number ranges and
 * CheckNumbers, which looks at less than ValidateConfig does.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/cty/json.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/validate.h"
#include "tests/support/demo_provider/demo_provider.h"

namespace {

using namespace sdk::schema;
using sdk::cty::Path;

const Resource& Widget() {
  // The provider is static because the returned reference points into its resource map, which has
  // to outlive the call.
  static const Provider p = demo::NewProvider();
  return p.resources.at("demo_widget");
}

// A widget configuration: the valid base merged with the given JSON (a null removes a key).
sdk::cty::Value Config(std::string_view json_patch) {
  sdk::cty::Type t = ImpliedType(ToCoreBlock(Widget().schema, BlockKind::Resource));
  // The extra brace level makes rule an array holding one object. A merge patch replaces arrays
  // whole, so {"rule":[]} empties the block list instead of adding to it.
  nlohmann::json config = {{"name", "w"}, {"slug", "s"}, {"rule", {{{"path", "/"}}}}};
  config.merge_patch(nlohmann::json::parse(json_patch));
  auto v = sdk::cty::DecodeJson(config.dump(), t);
  EXPECT_TRUE(v.has_value()) << v.error().message();
  // A decoding failure is recorded but does not stop the test, so a null of the same type lets the
  // caller go on.
  return v.value_or(sdk::cty::NullVal(t));
}

// Rebuilds the object with one attribute replaced and the others kept, under the original object
// type.
sdk::cty::Value With(sdk::cty::Value object, const std::string& name, sdk::cty::Value v) {
  sdk::cty::ValueMap attrs = object.Entries();
  attrs[name] = std::move(v);
  return sdk::cty::ObjectVal(object.type(), std::move(attrs));
}

struct Expected {
  std::string summary;
  Path path;
};

// The lists are compared position by position, so want has to follow the order in which
// ValidateConfig reports. A conflict between container and machine, for instance, is expected
// under container first.
void ExpectDiagnostics(const sdk::cty::Value& config, const std::vector<Expected>& want) {
  Diagnostics got = ValidateConfig(Widget().schema, config);
  // Sizes are asserted first because the loop indexes got by the positions of want. The assertion
  // leaves this helper, not the calling test.
  ASSERT_EQ(got.size(), want.size()) << (got.empty() ? "no diagnostics" : got.front().summary);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].severity, Severity::Error);
    EXPECT_EQ(got[i].summary, want[i].summary);
    EXPECT_EQ(got[i].attribute, want[i].path) << got[i].summary;
  }
}

TEST(Validate, AcceptsAValidConfiguration) {
  ExpectDiagnostics(Config(R"({"ports":[80,443],"aliases":["a"],"visibility":"PUBLIC",
                               "choice":[{"name":"n"}],"container":[{"image":"i"}],
                               "peer":[{"address":"a","hostnames":["h"]}]})"),
                    {});
}

TEST(Validate, RefusesEachKindOfViolationNamingTheAttribute) {
  struct Case {
    std::string name;
    std::string json;
    std::vector<Expected> want;
  };
  const Path root;
  // Summary and path can differ in depth: for a set block the text says peer.0.address while the
  // path stops at peer, since set elements have no index. An empty required block counts as not
  // set. A conflict is reported from both sides, hence the two entries in those rows.
  Case cases[] = {
      {"required missing",
       R"({"name":null})",
       {{"\"name\": required field is not set", root.Attribute("name")}}},
      {"required block empty",
       R"({"rule":[]})",
       {{"\"rule\": required field is not set", root.Attribute("rule")}}},
      {"required inside a block",
       R"({"rule":[{"path":"/"},{"weight":1}]})",
       {{"\"rule.1.path\": required field is not set", root.Attribute("rule").Index(1).Attribute("path")}}},
      {"required inside a set block",
       R"({"peer":[{"hostnames":["h"]}]})",
       {{"\"peer.0.address\": required field is not set", root.Attribute("peer")}}},
      {"computed only",
       R"({"endpoint":"x"})",
       {{"\"endpoint\": this field cannot be set", root.Attribute("endpoint")}}},
      {"too many blocks",
       R"({"rule":[{"path":"a"},{"path":"b"},{"path":"c"}]})",
       {{"\"rule\": attribute supports 2 item maximum, but config has 3 declared", root.Attribute("rule")}}},
      {"too many list items",
       R"({"ports":[1,2,3,4]})",
       {{"\"ports\": attribute supports 3 item maximum, but config has 4 declared",
         root.Attribute("ports")}}},
      {"too few list items",
       R"({"aliases":[]})",
       {{"\"aliases\": attribute supports 1 item minimum, but config has only 0 declared",
         root.Attribute("aliases")}}},
      {"not a whole number",
       R"({"size":1.5})",
       {{"\"size\": a whole number is required, got 1.5", root.Attribute("size")}}},
      {"out of range for an int",
       R"({"size":1e30})",
       {{"\"size\": the number is out of range for an integer, got 1000000000000000000000000000000",
         root.Attribute("size")}}},
      {"integer element",
       R"({"ports":[80,8.5]})",
       {{"\"ports.1\": a whole number is required, got 8.5", root.Attribute("ports").Index(1)}}},
      {"element validator",
       R"({"ports":[80,70000]})",
       {{"port 70000 is outside 1-65535", root.Attribute("ports").Index(1)}}},
      {"string element validator",
       R"({"aliases":["a",""]})",
       {{"an empty text is not allowed", root.Attribute("aliases").Index(1)}}},
      {"null element",
       R"({"aliases":[null]})",
       {{"\"aliases.0\": null value found in list", root.Attribute("aliases").Index(0)}}},
      {"attribute validator with its path",
       R"({"visibility":"private"})",
       {{"\"visibility\" must be either PRIVATE or PUBLIC got \"private\"", root.Attribute("visibility")}}},
      {"top-level conflict",
       R"({"container":[{"image":"a"}],"machine":[{"image":"b"}]})",
       {{"\"container\": conflicts with machine", root.Attribute("container")},
        {"\"machine\": conflicts with container", root.Attribute("machine")}}},
      {"nested conflict by flat key",
       R"({"choice":[{"name":"n","selector":[{"key":"k"}]}]})",
       {{"\"choice.0.name\": conflicts with choice.0.selector",
         root.Attribute("choice").Index(0).Attribute("name")},
        {"\"choice.0.selector\": conflicts with choice.0.name",
         root.Attribute("choice").Index(0).Attribute("selector")}}},
  };
  for (const auto& c : cases) {
    // Failures are reported at lines inside ExpectDiagnostics, so the trace is what tells which
    // row was running.
    SCOPED_TRACE(c.name);
    ExpectDiagnostics(Config(c.json), c.want);
  }
}

TEST(Validate, SensitiveNumbersAreNotRepeated) {
  SchemaMap schema = {{"pin", Schema::Int().Optional().Sensitive()}};
  sdk::cty::Type t = ImpliedType(ToCoreBlock(schema, BlockKind::Provider));
  // 12.5 breaks the whole-number rule. For an ordinary field the text would go on with the number,
  // as the size row above shows for 1.5.
  Diagnostics d = ValidateConfig(schema, *sdk::cty::DecodeJson(R"({"pin":12.5})", t));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].summary, "\"pin\": a whole number is required");
}

TEST(Validate, SkipsUnknownValues) {
  using namespace sdk::cty;
  // The container block is set here so that the unknown machine at the end has something it could
  // conflict with.
  Value base = Config(R"({"container":[{"image":"a"}]})");
  const Type& t = base.type();
  // A required attribute that is unknown counts as present, so no diagnostic is expected.
  ExpectDiagnostics(With(base, "name", UnknownVal(Type::String())), {});
  ExpectDiagnostics(With(base, "visibility", UnknownVal(Type::String())), {});
  ExpectDiagnostics(With(base, "size", UnknownVal(Type::Number())), {});
  ExpectDiagnostics(With(base, "ports", UnknownVal(Type::List(Type::Number()))), {});
  // Skipping works per element: the unknown at index 0 is passed over, and 70000 at index 1 still
  // reaches the port validator.
  ExpectDiagnostics(With(base, "ports", ListVal(Type::Number(), {UnknownVal(Type::Number()), IntVal(70000)})),
                    {{"port 70000 is outside 1-65535", Path().Attribute("ports").Index(1)}});
  ExpectDiagnostics(With(base, "rule", UnknownVal(*t.Attribute("rule"))), {});
  // An unknown may turn out null, so it does not conflict yet.
  ExpectDiagnostics(With(base, "machine", UnknownVal(*t.Attribute("machine"))), {});
}

}  // namespace

namespace {

// Whole numbers bound to a range: the 32-bit one of most API fields, or a tighter one. The message names the
// attribute and the bound it broke, never a sensitive value.
TEST(Validate, WholeNumbersOutsideTheirRange) {
  Resource port{.schema = {{"number", Schema::Int32().Required()}}};
  const SchemaMap schema = {
      {"replicas", Schema::Int32().Optional()},
      {"pin", Schema::Int32().Optional().Sensitive()},
      {"percent", Schema::Int().Optional().Range(0, 100)},
      {"port", Schema::List(port).Optional()},
      {"size", Schema::Int().Optional()},
  };
  const sdk::cty::Type type = ImpliedType(ToCoreBlock(schema, BlockKind::Resource));
  struct Case {
    const char* json;
    std::string summary;  // empty: accepted
  };
  // The first rows sit on the limits: 2147483647 and -2147483648 pass, and -2147483649 is one
  // below. 4294967296 is 2^32, which a cut to 32 bits would turn into 0 and let through. 1e30 gets
  // the range message as well, and a plain Int without a range takes 3000000000.
  const std::vector<Case> cases = {
      {R"({"replicas": 2147483647})", ""},
      {R"({"replicas": -2147483648})", ""},
      {R"({"replicas": 3000000000})", "\"replicas\": 3000000000 is out of range (at most 2147483647)"},
      {R"({"replicas": -2147483649})", "\"replicas\": -2147483649 is out of range (at least -2147483648)"},
      {R"({"replicas": 1e30})",
       "\"replicas\": 1000000000000000000000000000000 is out of range (at most 2147483647)"},
      {R"({"replicas": -1e30})",
       "\"replicas\": -1000000000000000000000000000000 is out of range (at least -2147483648)"},
      {R"({"pin": 4294967296})", "\"pin\": the value is out of range (at most 2147483647)"},
      {R"({"percent": 101})", "\"percent\": 101 is out of range (at most 100)"},
      {R"({"port": [{"number": 80}, {"number": 4294967296}]})",
       "\"port.1.number\": 4294967296 is out of range (at most 2147483647)"},
      {R"({"size": 3000000000})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto config = sdk::cty::DecodeJson(c.json, type);
    ASSERT_TRUE(config) << config.error().message();
    Diagnostics got = ValidateConfig(schema, *config);
    if (c.summary.empty()) {
      // The streamed message is evaluated just when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(got.empty()) << got.front().summary;
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].summary, c.summary);
    // The check that runs again before a step finds the same problem, and nothing else.
    Diagnostics again = CheckNumbers(schema, *config);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].summary, c.summary);
  }
}

// Before a step the numbers alone are checked: required keys, item limits and hooks were the configuration's
// business, and the planned value may rightly lack what they ask.
TEST(Validate, CheckNumbersLooksAtNumbersAlone) {
  Resource block{.schema = {{"n", Schema::Int32().Required()}}};
  const SchemaMap schema = {
      {"name", Schema::String().Required().Validate([](const sdk::cty::Value&, const Path&) {
         return Diagnostics{ErrorDiagnostic("hook ran")};
       })},
      {"blocks", Schema::List(block).Optional().MinItems(3)},
  };
  const sdk::cty::Type type = ImpliedType(ToCoreBlock(schema, BlockKind::Resource));
  // One block is below the minimum of 3 and its required n is null, while name is set and trips
  // just the hook. That makes three findings for ValidateConfig and none for CheckNumbers, which
  // passes over a null number.
  auto planned = sdk::cty::DecodeJson(R"({"name": "x", "blocks": [{"n": null}]})", type);
  ASSERT_TRUE(planned) << planned.error().message();
  EXPECT_TRUE(CheckNumbers(schema, *planned).empty());
  EXPECT_EQ(ValidateConfig(schema, *planned).size(), 3u);  // hook, item minimum, required n
}

}  // namespace
