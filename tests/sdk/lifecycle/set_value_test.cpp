/*
 * Checks ConvertForSet, which turns loosely shaped input, such as tuples and untyped objects, into
 * a value of the exact type that a key has in the resource. Each test builds a Fixture, where the
 * implied type is computed from the same schema map that supplies the rules for the key, so the
 * two agree. The tests go from nested blocks with gaps, through mismatches that must name their
 * place, to the loose collections and nulls that are accepted.
 */
#include "sdk/schema/set_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/schema/core_schema.h"

namespace sdk::schema {
namespace {

using cty::Type;
using cty::Value;

// A port block inside a container block gives two levels of nesting, and the `env` map inside a
// block lets an error path run from a list index down to a map key.
SchemaMap Schema_() {
  Resource port{.schema = {{"name", Schema::String().Required()}, {"number", Schema::Int().Optional()}}};
  Resource container{.schema = {
                         {"image", Schema::String().Required()},
                         {"port", Schema::List(port).Optional()},
                         {"env", Schema::Map(Schema::String()).Optional()},
                     }};
  return {
      {"name", Schema::String().Required()},
      {"ratio", Schema::Float().Optional()},
      {"count", Schema::Int().Optional()},
      {"tags", Schema::Set(Schema::String()).Optional()},
      {"container", Schema::List(container).Optional()},
  };
}

// `type` is computed from `schema`, so `schema` has to be declared first.
struct Fixture {
  SchemaMap schema = Schema_();
  Type type = ImpliedType(ToCoreBlock(schema, BlockKind::Resource));
  // `key` must be one of the top-level names of the schema. It is passed a second time as the
  // start of the path that errors report.
  Result<Value> Set(const char* key, const Value& in) {
    return ConvertForSet(schema.at(key), *type.Attribute(key), in, key);
  }
};

TEST(ConvertForSet, BuildsBlocksFromListsOfMaps) {
  Fixture f;
  // A container given as an object with `port` as a tuple of maps, one null slot, and no `env`.
  Value in = cty::TupleVal(
      {cty::ObjectVal({
           {"image", cty::StringVal("nginx")},
           {"port", cty::TupleVal({cty::MapVal(Type::String(), {{"name", cty::StringVal("http")}}),
                                   cty::NullVal(Type::Dynamic())})},
       }),
       cty::NullVal(Type::Dynamic())});
  auto got = f.Set("container", in);
  ASSERT_TRUE(got) << got.error().message();
  // The element types are taken from the implied type instead of being written out again, so the
  // expected value has the same types as the result.
  const Type& container = f.type.Attribute("container")->ElementType();
  const Type& port = container.Attribute("port")->ElementType();
  // A null slot in a block list becomes a block whose members are null, not a null block. That
  // holds even for `name`, which the schema requires.
  Value empty_port = cty::ObjectVal(
      port, {{"name", cty::NullVal(Type::String())}, {"number", cty::NullVal(Type::Number())}});
  // Missing members are filled by kind: the absent `env` becomes a null map, while an absent block
  // list becomes an empty list. So the null second container ends up with a null image, a null env
  // and no ports.
  Value want = cty::ListVal(
      container,
      {cty::ObjectVal(
           container,
           {{"image", cty::StringVal("nginx")},
            {"env", cty::NullVal(Type::Map(Type::String()))},
            {"port", cty::ListVal(port, {cty::ObjectVal(port, {{"name", cty::StringVal("http")},
                                                               {"number", cty::NullVal(Type::Number())}}),
                                         empty_port})}}),
       cty::ObjectVal(container, {{"image", cty::NullVal(Type::String())},
                                  {"env", cty::NullVal(Type::Map(Type::String()))},
                                  {"port", cty::ListVal(port, {})}})});
  EXPECT_EQ(*got, want);
}

TEST(ConvertForSet, ShapeMismatchesNameTheKey) {
  Fixture f;
  // `error` is the start of the expected message, path first: "container.0.env.A" is the first
  // container, its member `env`, and the key `A` in that map. The last case is refused although
  // its type fits, because the value is unknown.
  struct Case {
    const char* key;
    Value in;
    const char* error;
  } cases[] = {
      {"name", cty::IntVal(1), "name: a string is required, got number"},
      {"count", cty::NumberVal(*cty::Number::Parse("1.5")), "count: a whole number is required, got 1.5"},
      {"tags", cty::StringVal("a"), "tags: a list is required, got string"},
      {"container", cty::TupleVal({cty::StringVal("x")}),
       "container.0: a block (a map of its members) is required"},
      {"container", cty::TupleVal({cty::ObjectVal({{"imag", cty::StringVal("x")}})}),
       "container.0: the block has no member \"imag\""},
      {"container", cty::TupleVal({cty::ObjectVal({{"env", cty::ObjectVal({{"A", cty::BoolVal(true)}})}})}),
       "container.0.env.A: a string is required, got bool"},
      {"name", cty::UnknownVal(Type::String()), "name: an unknown value cannot be set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    auto got = f.Set(c.key, c.in);
    ASSERT_FALSE(got);
    EXPECT_THAT(got.error().message(), ::testing::StartsWith(c.error));
  }
}

TEST(ConvertForSet, AcceptsLooseCollectionsAndNulls) {
  Fixture f;
  // The tuple lists b before a, and the result still equals the set of a and b: order carries no
  // meaning in a set.
  auto tags = f.Set("tags", cty::TupleVal({cty::StringVal("b"), cty::StringVal("a")}));
  ASSERT_TRUE(tags);
  EXPECT_EQ(*tags, cty::SetVal(Type::String(), {cty::StringVal("a"), cty::StringVal("b")}));
  // 0.1 has no exact binary form, so comparing the printed text shows that no rounding noise comes
  // out of a Float attribute.
  auto ratio = f.Set("ratio", cty::NumberVal(*cty::Number::Parse("0.1")));
  ASSERT_TRUE(ratio);
  EXPECT_EQ(ratio->AsNumber().ToString(), "0.1");
  // Null is treated by kind: a block list becomes an empty list that is not null, while the plain
  // attribute `name` below stays null.
  auto none = f.Set("container", cty::NullVal(Type::Dynamic()));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->IsNull());
  EXPECT_EQ(none->Length(), 0u);
  auto unset = f.Set("name", cty::NullVal(Type::Dynamic()));
  ASSERT_TRUE(unset);
  EXPECT_TRUE(unset->IsNull());
}

}  // namespace
}  // namespace sdk::schema
