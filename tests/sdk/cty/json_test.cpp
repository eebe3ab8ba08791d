/*
 * Pins down how JSON text becomes a typed value and how a value is written back. The target type
 * steers both directions: it decides which scalars are converted, which attributes must exist and
 * where a dynamic value carries its own type. Failures come back as errors whose text starts with
 * the path to the bad element where there is one, and malformed input is refused without quoting
 * it.
 */
#include <gtest/gtest.h>

#include "sdk/cty/json.h"

namespace {

using namespace sdk::cty;

Type StateType() {
  return Type::Object({{"id", Type::String()},
                       {"count", Type::Number()},
                       {"enabled", Type::Bool()},
                       {"tags", Type::Set(Type::String())},
                       {"extra", Type::Dynamic()},
                       {"rule", Type::List(Type::Object({{"path", Type::String()}}))}});
}

TEST(JsonValues, DecodesLenientlyAndExactly) {
  auto v = DecodeJson(R"({"id":12,"count":"0.1","enabled":"true","tags":["a","a","b"],
                         "extra":{"value":[1,2],"type":["list","number"]},"rule":[{"path":true}]})",
                      StateType());
  ASSERT_TRUE(v.has_value()) << v.error().message();
  EXPECT_EQ(*v->Attr("id"), StringVal("12"));
  EXPECT_EQ(*v->Attr("count"), NumberVal(*Number::Parse("0.1")));
  EXPECT_EQ(*v->Attr("enabled"), BoolVal(true));
  // A set holds no duplicates, so the three elements a, a, b leave two.
  EXPECT_EQ(v->Attr("tags")->Length(), 2u);
  // The wrapper's own "type" decides the result: [1,2] with ["list","number"] becomes a list of
  // numbers.
  EXPECT_EQ(*v->Attr("extra"), ListVal(Type::Number(), {IntVal(1), IntVal(2)}));
  EXPECT_EQ(*v->Attr("rule")->Elements()[0].Attr("path"), StringVal("true"));

  // Long decimals and huge integers keep every digit.
  auto n = DecodeJson("[0.1000000000000000000000000000001, 123456789012345678901234567890, 1e2]",
                      Type::List(Type::Number()));
  ASSERT_TRUE(n.has_value());
  // Numbers are written out in full, so 1e2 comes back as 100.
  EXPECT_EQ(*EncodeJson(*n, Type::List(Type::Number())),
            "[0.1000000000000000000000000000001,123456789012345678901234567890,100]");
}

TEST(JsonValues, MalformedStateNeverEchoesWhatItRead) {
  // The first text ends inside a string and the second has a bare word where a value belongs, so
  // two different syntax errors are covered.
  for (std::string_view json : {R"({"id":"hunter2)", R"({"id":hunter2})"}) {
    auto v = DecodeJson(json, StateType());
    ASSERT_FALSE(v.has_value()) << json;
    EXPECT_EQ(v.error().message().find("hunter2"), std::string::npos) << v.error().message();
  }
}

TEST(JsonValues, MissingAttributesAreNullAndExtraOnesRefused) {
  auto v = DecodeJson(R"({"id":"x"})", StateType());
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(v->Attr("rule")->IsNull());
  // The length counts the type's six attributes, not the single one in the input.
  EXPECT_EQ(v->Length(), 6u);

  struct Case {
    std::string json, message;
  };
  Case bad[] = {
      {R"({"nope":1})", "unsupported attribute \"nope\""},
      {R"({"count":"ten"})", "count: a number is required: \"ten\" is not a valid number"},
      {R"({"rule":[{"path":[]}]})", "rule[0].path: a string is required, got array"},
      {R"({"extra":{"value":1}})",
       "extra: a dynamic value ({\"value\":…,\"type\":…}) is required, got object"},
      {R"({"id":)", ""},
      {std::string(1000, '['), "invalid JSON: JSON nested too deeply"},
  };
  for (const auto& c : bad) {
    auto r = DecodeJson(c.json, StateType());
    ASSERT_FALSE(r.has_value()) << c.json;
    // An empty message accepts any error text; the row then only demands a refusal.
    if (!c.message.empty()) {
      EXPECT_EQ(r.error().message(), c.message);
    }
  }
}

TEST(JsonValues, EncodesEveryAttributeSortedAndRefusesUnknowns) {
  Type t = Type::Object(
      {{"b", Type::Map(Type::String())}, {"a", Type::Dynamic()}, {"c", Type::List(Type::Bool())}});
  Value v = ObjectVal(t, {{"a", StringVal("hi")},
                          {"b", MapVal(Type::String(), {{"k", StringVal("\"q\"")}})},
                          {"c", NullVal(Type::List(Type::Bool()))}});
  // The type lists b, a, c but the output runs a, b, c. Only the dynamic attribute gets the value
  // and type wrapper, and the null list stays present as null.
  EXPECT_EQ(*EncodeJson(v, t), R"({"a":{"value":"hi","type":"string"},"b":{"k":"\"q\""},"c":null})");
  auto round = DecodeJson(*EncodeJson(v, t), t);
  ASSERT_TRUE(round.has_value());
  EXPECT_EQ(*round, v);

  auto unknown =
      EncodeJson(ListVal(Type::String(), {UnknownVal(Type::String())}), Type::List(Type::String()));
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().message(), "[0]: an unknown value cannot be written as JSON");
}

}  // namespace
