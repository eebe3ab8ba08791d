/*
 * Pins how ReadForm turns a stored value into one without nulls or unknowns, and which values
 * IsZero counts as empty. ReadForm takes the type beside the value, and the type decides what an
 * unset value becomes: false for a bool, an empty map for a map. Set members come out in one order
 * that depends on the members alone, so two reads of equal sets can be compared index by index.
 */
#include "sdk/schema/read_form.h"

#include <gtest/gtest.h>

namespace sdk::schema {
namespace {

using cty::Type;

TEST(ReadForm, UnsetAndUnknownReadAsZeroAtEveryLevel) {
  Type block = Type::Object(
      {{"name", Type::String()}, {"port", Type::Number()}, {"tags", Type::List(Type::String())}});
  Type list = Type::List(block);
  cty::Value stored = cty::ListVal(
      block,
      {cty::NullVal(block), cty::ObjectVal(block, {{"name", cty::StringVal("a")},
                                                   {"port", cty::UnknownVal(Type::Number())},
                                                   {"tags", cty::NullVal(Type::List(Type::String()))}})});
  cty::Value zero_block = ZeroOf(block);
  // The null block keeps its slot and becomes a zeroed block, so the list still has two elements.
  // In the second block the unknown port reads as 0 and the null tags as an empty list.
  cty::Value want =
      cty::ListVal(block, {zero_block, cty::ObjectVal(block, {{"name", cty::StringVal("a")},
                                                              {"port", cty::IntVal(0)},
                                                              {"tags", cty::ListVal(Type::String(), {})}})});
  EXPECT_EQ(ReadForm(stored, list), want);
  EXPECT_EQ(ReadForm(cty::NullVal(Type::Bool()), Type::Bool()), cty::BoolVal(false));
  EXPECT_EQ(ReadForm(cty::NullVal(Type::Map(Type::String())), Type::Map(Type::String())).Length(), 0u);
}

TEST(ReadForm, SetMembersAreListedInOneOrderWhateverTheWireOrder) {
  Type s = Type::Set(Type::String());
  auto a = ReadForm(
      cty::SetVal(Type::String(), {cty::StringVal("b"), cty::StringVal("c"), cty::StringVal("a")}), s);
  auto b = ReadForm(
      cty::SetVal(Type::String(), {cty::StringVal("c"), cty::StringVal("a"), cty::StringVal("b")}), s);
  ASSERT_EQ(a.Elements().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(a.Elements()[i].AsString(), b.Elements()[i].AsString());
  EXPECT_EQ(a.Elements()[0].AsString(), "a");

  Type obj = Type::Object({{"port", Type::Number()}, {"name", Type::String()}});
  auto o = [&](int port, const char* name) {
    return cty::ObjectVal(obj, {{"port", cty::IntVal(port)}, {"name", cty::StringVal(name)}});
  };
  // Two members share port 80, so ordering by port alone would leave "a" and "z" in input order
  // and the two lists could differ.
  auto x = ReadForm(cty::SetVal(obj, {o(8080, "b"), o(80, "z"), o(80, "a")}), Type::Set(obj));
  auto y = ReadForm(cty::SetVal(obj, {o(80, "a"), o(8080, "b"), o(80, "z")}), Type::Set(obj));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(x.Elements()[i], y.Elements()[i]);
}

TEST(IsZero, CountsUnsetUnknownAndZeroValues) {
  EXPECT_TRUE(IsZero(cty::StringVal("")));
  EXPECT_TRUE(IsZero(cty::NullVal(Type::Number())));
  EXPECT_TRUE(IsZero(cty::UnknownVal(Type::String())));
  EXPECT_TRUE(IsZero(cty::ObjectVal({})));
  EXPECT_TRUE(IsZero(cty::ObjectVal({{"a", cty::StringVal("")}, {"b", cty::NullVal(Type::Bool())}})));
  EXPECT_FALSE(IsZero(cty::IntVal(-1)));
  // A list with an element is not zero even when that element is, whereas the object above counts
  // as zero because all its attributes do.
  EXPECT_FALSE(IsZero(cty::ListVal(Type::String(), {cty::StringVal("")})));
}

}  // namespace
}  // namespace sdk::schema
