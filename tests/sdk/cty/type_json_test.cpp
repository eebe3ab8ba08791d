/*
 * Checks the JSON spelling of types in both directions, and which types conform to a wanted one.
 * TypeToJson must give one canonical text per type, while TypeFromJson accepts looser spellings
 * and reports bad input as an error.
 */
#include <gtest/gtest.h>

#include "sdk/cty/type.h"

namespace {

using sdk::cty::Type;

TEST(TypeJson, WritesCompactSortedAndParsesBack) {
  struct Case {
    Type type;
    std::string json;
  };
  // The object lists port before name, yet the expected text has name first, because attributes
  // are written in sorted order.
  Case cases[] = {
      {Type::String(), R"("string")"},
      {Type::Number(), R"("number")"},
      {Type::Bool(), R"("bool")"},
      {Type::Dynamic(), R"("dynamic")"},
      {Type::List(Type::String()), R"(["list","string"])"},
      {Type::Map(Type::Number()), R"(["map","number"])"},
      {Type::Set(Type::Object({{"port", Type::Number()}, {"name", Type::String()}})),
       R"(["set",["object",{"name":"string","port":"number"}]])"},
      {Type::Tuple({Type::String(), Type::Bool()}), R"(["tuple",["string","bool"]])"},
      {Type::Object({}), R"(["object",{}])"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypeToJson(c.type), c.json);
    auto parsed = sdk::cty::TypeFromJson(c.json);
    ASSERT_TRUE(parsed.has_value()) << c.json;
    EXPECT_EQ(*parsed, c.type) << c.json;
  }
}

TEST(TypeJson, AcceptsAnySpellingAndRefusesInvalidDocuments) {
  // The third array element is accepted but does not show up when the type is written again.
  auto spaced =
      sdk::cty::TypeFromJson(" [ \"object\" , { \"b\" : \"bool\", \"a\":[\"list\",\"string\"] }, [\"a\"] ] ");
  ASSERT_TRUE(spaced.has_value());
  EXPECT_EQ(TypeToJson(*spaced), R"(["object",{"a":["list","string"],"b":"bool"}])");

  for (std::string_view bad :
       {"", "string", R"("str")", R"(["list"])", R"(["list","string","x"])", R"(["object",[]])",
        R"(["tuple",{}])", R"(["thing","string"])", "42", R"({"list":"string"})", R"(["list","string")"}) {
    auto t = sdk::cty::TypeFromJson(bad);
    EXPECT_FALSE(t.has_value()) << bad;
    if (!t) {
      // rfind with position 0 matches only at the start, so this asks for the prefix "invalid
      // type".
      EXPECT_EQ(t.error().message().rfind("invalid type", 0), 0u) << t.error().message();
    }
  }
  std::string deep;
  // Brackets balance and the innermost type is valid, so the nesting depth is the sole ground for
  // refusing this text.
  for (int i = 0; i < 5000; ++i) deep += "[\"list\",";
  EXPECT_FALSE(sdk::cty::TypeFromJson(deep + "\"string\"" + std::string(5000, ']')).has_value());
}

TEST(TypeConformance, DynamicAcceptsAnythingAtItsPosition) {
  Type want = Type::Object({{"a", Type::Dynamic()}, {"b", Type::List(Type::String())}});
  EXPECT_TRUE(Conforms(Type::Object({{"a", Type::Number()}, {"b", Type::List(Type::String())}}), want));
  EXPECT_FALSE(Conforms(Type::Object({{"a", Type::Number()}, {"b", Type::List(Type::Number())}}), want));
  // Dynamic loosens an attribute's type, not the attribute set: without "b" the object does not
  // conform.
  EXPECT_FALSE(Conforms(Type::Object({{"a", Type::Number()}}), want));
  EXPECT_FALSE(Conforms(Type::Set(Type::String()), Type::List(Type::String())));
}

}  // namespace
