/*
 * Converts provider schemas to the block form that a host reads and compares the result as text.
 * The demo provider is checked against a golden file and the host's own rules, and a handmade
 * schema covers the special cases of the mapping. The last test checks that copies of a schema
 * share nothing.
 */
#include <gtest/gtest.h>

#include "sdk/schema/core_schema.h"
#include "tests/support/demo_provider/demo_provider.h"
#include "tests/support/schema_golden/schema_golden.h"

namespace {

using namespace sdk::schema;

TEST(CoreSchema, DemoSchemasMatchGoldenAndPassTheHostChecks) {
  Provider p = demo::NewProvider();
  std::string text = "provider\n" + schema_golden::Describe(ToCoreBlock(p.schema, BlockKind::Provider), 2);
  for (const auto& [name, r] : p.resources) {
    CoreBlock block = ToCoreBlock(r.schema, BlockKind::Resource);
    // Compared with an empty list, not just tested for emptiness, so a failure prints the problems
    // found.
    EXPECT_EQ(schema_golden::HostSchemaProblems(block), std::vector<std::string>{}) << name;
    text += "resource " + name + "\n" + schema_golden::Describe(block, 2);
  }
  EXPECT_EQ(text, schema_golden::ReadGolden("tests/sdk/schema/testdata/demo_schema.golden"));
}

// A list of resources becomes a nested block, but a computed one becomes an attribute of object
// type. MinItems(2) on an optional list is reported as min=0, a required attribute with an
// environment default turns optional and computed, and a list without an element type holds
// strings.
TEST(CoreSchema, MapsTheModelTheWayTheHostExpects) {
  SchemaMap schema = {
      {"id", Schema::String().Computed()},
      {"required_list", Schema::List(Resource{.schema = {{"a", Schema::String().Optional()}}}).Required()},
      {"optional_list",
       Schema::List(Resource{.schema = {{"a", Schema::String().Optional()}}}).Optional().MinItems(2)},
      {"computed_set", Schema::Set(Resource{.schema = {{"a", Schema::Int().Optional()}}}).Computed()},
      {"map_of_resource", Schema::Map(Schema::String()).Optional()},
      {"plain_list", Schema::List(Schema::Int()).Optional()},
      {"untyped_list", Schema{.type = ValueType::List, .optional = true}},
      {"required_with_env", Schema::String().Required().EnvDefault("SOME_VAR")},
  };
  CoreBlock block = ToCoreBlock(schema, BlockKind::Resource);
  EXPECT_EQ(schema_golden::Describe(block),
            "attribute computed_set [\"set\",[\"object\",{\"a\":\"number\"}]] computed\n"
            "attribute id \"string\" computed\n"  // declared by the schema: no automatic id
            "attribute map_of_resource [\"map\",\"string\"] optional\n"
            "attribute plain_list [\"list\",\"number\"] optional\n"
            "attribute required_with_env \"string\" optional computed\n"
            "attribute untyped_list [\"list\",\"string\"] optional\n"
            "block optional_list list min=0 max=0\n"
            "  attribute a \"string\" optional\n"
            "block required_list list min=1 max=0\n"
            "  attribute a \"string\" optional\n");
  // This resource declares no id, so the implied type gains a string id next to "b".
  EXPECT_EQ(sdk::cty::TypeToJson(
                ImpliedType(ToCoreBlock({{"b", Schema::List(Resource{}).Optional()}}, BlockKind::Resource))),
            R"(["object",{"b":["list",["object",{}]],"id":"string"}])");
}

TEST(CoreSchema, BuildersReturnUnsharedPieces) {
  Schema a = Schema::List(Resource{.schema = {{"x", Schema::String().Optional()}}}).Optional();
  Schema b = a;
  // Changes the copy in place; if the builders shared the element, "y" would show up in the
  // original as well.
  const_cast<Resource*>(b.ElemResource())->schema.emplace("y", Schema::Bool().Optional());
  EXPECT_EQ(a.ElemResource()->schema.size(), 1u);
  EXPECT_EQ(b.ElemResource()->schema.size(), 2u);
}

}  // namespace
