/*
 * Checks that decimal text, doubles and 64-bit integers turn into Number and back without losing a
 * digit, and that numbers compare by value. The tests build operands through N or the static
 * constructors, then read them back as text, double or int64_t. Conversions that can fail answer
 * an optional, so both present and empty results are covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/cty/number.h"

namespace {

using sdk::cty::Number;

// A text that does not parse fails the test by name and yields a default Number, so the remaining
// checks still run instead of reading an empty optional.
Number N(std::string_view text) {
  auto n = Number::Parse(text);
  EXPECT_TRUE(n.has_value()) << text;
  return n.value_or(Number());
}

TEST(Number, ParsesToPlainCanonicalText) {
  struct Case {
    std::string in, out;
  };
  Case cases[] = {{"0", "0"},
                  {"-0", "0"},
                  {"007", "7"},
                  {"1.50", "1.5"},
                  {"-12.000", "-12"},
                  {".5", "0.5"},
                  {"5.", "5"},
                  {"1e3", "1000"},
                  {"1.5E-3", "0.0015"},
                  {"+2", "2"},
                  {"123456789012345678901234567890.000000000000000000001",
                   "123456789012345678901234567890.000000000000000000001"}};
  for (const auto& c : cases) EXPECT_EQ(N(c.in).ToString(), c.out) << c.in;
  // The last entry is well formed but its exponent is refused, whereas 1e400 further down still
  // parses.
  for (std::string_view bad : {"", "-", ".", "1e", "1x", " 1", "0x10", "inf", "NaN", "1e99999"}) {
    EXPECT_FALSE(Number::Parse(bad).has_value()) << bad;
  }
}

TEST(Number, DoublesConvertExactly) {
  EXPECT_EQ(Number::FromDouble(0.1)->ToString(), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(Number::FromDouble(-2.5)->ToString(), "-2.5");
  EXPECT_EQ(Number::FromDouble(1e21)->ToString(), "1000000000000000000000");
  // The smallest denormal is 2^-1074, whose exact expansion has 1074 digits after the point; the
  // leading "0." makes it 1076 characters.
  EXPECT_EQ(Number::FromDouble(std::numeric_limits<double>::denorm_min())->ToString().size(), 1076u);
  EXPECT_FALSE(Number::FromDouble(std::nan("")).has_value());
  EXPECT_TRUE(Number::FromDouble(-HUGE_VAL)->IsInfinite());
}

TEST(Number, ExactDoubleOnlyWhenTheDoubleIsTheNumber) {
  EXPECT_EQ(N("1.5").ExactDouble(), 1.5);
  EXPECT_EQ(N("-0.375").ExactDouble(), -0.375);
  EXPECT_EQ(Number::FromDouble(0.1)->ExactDouble(), 0.1);
  EXPECT_FALSE(N("0.1").ExactDouble().has_value());
  EXPECT_FALSE(N("0.3").ExactDouble().has_value());
  EXPECT_FALSE(N("1e400").ExactDouble().has_value());
  EXPECT_DOUBLE_EQ(N("0.1").ToDouble(), 0.1);
}

TEST(Number, Int64RangeIsExact) {
  EXPECT_EQ(N("9223372036854775807").ToInt64(), std::numeric_limits<int64_t>::max());
  // The minimum's magnitude is one above the maximum, so converting the magnitude first and
  // negating afterwards would lose this value.
  EXPECT_EQ(N("-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(N("1e18").ToInt64(), 1000000000000000000);
  EXPECT_FALSE(N("9223372036854775808").ToInt64().has_value());
  EXPECT_FALSE(N("-9223372036854775809").ToInt64().has_value());
  EXPECT_FALSE(N("1.5").ToInt64().has_value());
  EXPECT_FALSE(Number::Infinity(false).ToInt64().has_value());
  EXPECT_EQ(Number::FromUint(18446744073709551615u).ToString(), "18446744073709551615");
}

TEST(Number, OrdersByValue) {
  std::vector<std::string> ascending = {"-1e30", "-2",   "-1.5", "-0.001", "0",  "0.0001",
                                        "0.1",   "0.15", "1",    "2",      "10", "1e30"};
  // Neighbours are compared both ways. Pairs such as "2" and "10" would come out wrong if the
  // texts were compared instead of the values.
  for (size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_LT(N(ascending[i]), N(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_GT(N(ascending[i + 1]), N(ascending[i]));
  }
  EXPECT_LT(Number::Infinity(true), N("-1e300"));
  EXPECT_GT(Number::Infinity(false), N("1e300"));
  EXPECT_EQ(N("1.0"), N("1"));
}

}  // namespace
