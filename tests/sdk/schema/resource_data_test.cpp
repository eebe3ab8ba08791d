/*
 * Reads a decoded widget value through flat, dotted keys and checks the result for set, unset,
 * out-of-range and undeclared settings. The schema is turned into a type, JSON is decoded against
 * that type, and the value is wrapped together with the same schema. LookupFlat is then run on the
 * same value to show the structured path behind a key.
 */
#include <gtest/gtest.h>

#include "sdk/cty/json.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/flat_path.h"
#include "sdk/schema/resource_data.h"
#include "tests/support/demo_provider/demo_provider.h"

namespace {

using namespace sdk::schema;
using namespace sdk::cty;

TEST(ResourceData, ReadsFlatKeysWithZeroValuesForUnset) {
  const Provider p = demo::NewProvider();
  const SchemaMap& widget = p.resources.at("demo_widget").schema;
  auto v = DecodeJson(R"({"name":"w","labels":{"env":"prod","a.b":"dotted"},"ports":[80,443],
                          "rule":[{"path":"/"}],"choice":[{"selector":[{"key":"k"}]}],
                          "peer":[{"address":"p","hostnames":["h"]}]})",
                      ImpliedType(ToCoreBlock(widget, BlockKind::Resource)));
  ASSERT_TRUE(v.has_value());
  ResourceData d(widget, *v);
  struct Case {
    std::string key;
    Value want;
  };
  // What follows "labels." is one map key, so labels.a.b finds "a.b". An index past the end, as in
  // rule.5.path, still reads as the field's zero value, while an undeclared key or a step into a
  // plain string gives a default Value.
  Case cases[] = {
      {"name", StringVal("w")},
      {"secret", StringVal("")},
      {"size", IntVal(0)},
      {"enabled", BoolVal(false)},
      {"tags", SetVal(Type::String(), {})},
      {"ports.1", IntVal(443)},
      {"ports.#", IntVal(2)},
      {"aliases.#", IntVal(0)},
      {"labels.env", StringVal("prod")},
      {"labels.a.b", StringVal("dotted")},
      {"labels.%", IntVal(2)},
      {"rule.0.path", StringVal("/")},
      {"rule.0.weight", IntVal(0)},
      {"choice.0.selector.0.key", StringVal("k")},
      {"choice.0.name", StringVal("")},
      {"peer.0.address", StringVal("p")},
      {"rule.5.path", StringVal("")},
      {"nothing", Value()},
      {"name.0", Value()},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Get(c.key), c.want) << c.key;

  EXPECT_TRUE(d.GetOk("name").second);
  EXPECT_FALSE(d.GetOk("secret").second);
  EXPECT_FALSE(d.GetOk("aliases").second);
  EXPECT_TRUE(d.GetOk("ports").second);

  auto at = LookupFlat(widget, *v, "choice.0.selector.0.key");
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->path, Path().Attribute("choice").Index(0).Attribute("selector").Index(0).Attribute("key"));
  // A set has no positions to address, so the path stops at peer although the flat key goes
  // deeper.
  EXPECT_EQ(LookupFlat(widget, *v, "peer.0.address")->path, Path().Attribute("peer"));
}

TEST(ResourceData, UnknownSettingsReadAsZeroValues) {
  SchemaMap schema = {{"token", Schema::String().Optional()}};
  Type t = ImpliedType(ToCoreBlock(schema, BlockKind::Provider));
  ResourceData d(schema, ObjectVal(t, {{"token", UnknownVal(Type::String())}}));
  EXPECT_EQ(d.Get("token"), StringVal(""));
}

}  // namespace
