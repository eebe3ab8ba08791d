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

  // On a named value they still answer references, without copies.
  const Value tags = Tags();
  static_assert(std::is_same_v<decltype(tags.Elements()), const std::vector<Value>&>);
  EXPECT_EQ(&tags.Elements(), &tags.Elements());
}

}  // namespace
