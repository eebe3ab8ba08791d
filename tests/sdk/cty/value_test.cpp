#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "sdk/cty/value.h"

namespace {

using namespace sdk::cty;

Value Tags() { return ListVal(Type::String(), {StringVal("a"), StringVal("b")}); }

TEST(Values, AccessorsOnTemporariesOwnWhatTheyAnswer) {
  // A range-for over a temporary's elements must not walk freed memory.
  static_assert(std::is_same_v<decltype(Tags().Elements()), std::vector<Value>>);
  static_assert(std::is_same_v<decltype(StringVal("x").AsString()), std::string>);
  std::vector<std::string> seen;
  for (const auto& e : Tags().Elements()) seen.push_back(e.AsString());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

  // On a named value they still answer references, without copies: a copy of the value answers the very
  // elements the value holds, and another value with the same elements answers its own.
  const Value tags = Tags();
  static_assert(std::is_same_v<decltype(tags.Elements()), const std::vector<Value>&>);
  const Value copy = tags;
  const Value other = Tags();
  EXPECT_EQ(&copy.Elements(), &tags.Elements());
  EXPECT_NE(&other.Elements(), &tags.Elements());
  EXPECT_EQ(other.Elements(), tags.Elements());
}

}  // namespace
