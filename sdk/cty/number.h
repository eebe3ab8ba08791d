// Numbers as exact decimals. The host's numbers are arbitrary-precision: "0.1" from configuration is not the
// double nearest to 0.1, so numbers are held as a decimal coefficient and a power of ten and never pass
// through double.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace sdk::cty {

class Number {
 public:
  // Zero.
  Number() = default;

  static Number FromInt(int64_t v);
  static Number FromUint(uint64_t v);
  // The exact value of a finite or infinite double; NaN is refused.
  static Result<Number> FromDouble(double v);
  // Plain or exponent decimal text: "-12", "0.1", "1.5e3". Surrounding blanks are refused.
  static Result<Number> Parse(std::string_view text);
  static Number Infinity(bool negative);

  bool IsZero() const { return !infinite_ && digits_.empty(); }
  bool IsNegative() const { return negative_; }
  bool IsInfinite() const { return infinite_; }
  bool IsInteger() const { return !infinite_ && exponent_ >= 0; }

  // The value as int64 when it is an integer in range.
  std::optional<int64_t> ToInt64() const;
  // The double nearest to the value (infinities map to infinities).
  double ToDouble() const;
  // The value as a double when that double is exactly this number.
  std::optional<double> ExactDouble() const;

  // Plain decimal text without exponent ("0.1", "-12", "18446744073709551616"); "+Inf"/"-Inf" for infinities.
  std::string ToString() const;

  friend bool operator==(const Number&, const Number&) = default;
  friend std::strong_ordering operator<=>(const Number& a, const Number& b);

 private:
  // value = (negative ? -1 : 1) * digits * 10^exponent; digits has no leading or trailing zeros, empty for
  // zero.
  bool negative_ = false;
  bool infinite_ = false;
  std::string digits_;
  int64_t exponent_ = 0;

  void Normalize();
};

}  // namespace sdk::cty
