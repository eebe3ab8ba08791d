#include "sdk/cty/number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sdk::cty {

namespace {

// Plain text longer than this is refused: no configuration needs it, and an exponent such as 1e999999999 must
// not make the process write a billion digits.
constexpr int64_t kMaxPlainDigits = 4096;

// Multiplies a decimal digit string (most significant first) by a small factor.
void MultiplySmall(std::string& digits, uint32_t factor) {
  uint64_t carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    uint64_t d = static_cast<uint64_t>(*it - '0') * factor + carry;
    *it = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  while (carry > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
}

}  // namespace

void Number::Normalize() {
  size_t lead = digits_.find_first_not_of('0');
  if (lead == std::string::npos) {
    digits_.clear();
    exponent_ = 0;
    negative_ = false;
    return;
  }
  digits_.erase(0, lead);
  size_t last = digits_.find_last_not_of('0');
  exponent_ += static_cast<int64_t>(digits_.size() - 1 - last);
  digits_.resize(last + 1);
}

Number Number::FromUint(uint64_t v) {
  Number n;
  n.digits_ = std::to_string(v);
  n.Normalize();
  return n;
}

Number Number::FromInt(int64_t v) {
  Number n = FromUint(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
  n.negative_ = v < 0;
  return n;
}

Number Number::Infinity(bool negative) {
  Number n;
  n.infinite_ = true;
  n.negative_ = negative;
  return n;
}

Result<Number> Number::FromDouble(double v) {
  if (std::isnan(v)) return Fail("NaN is not a number");
  if (std::isinf(v)) return Infinity(v < 0);
  Number n;
  if (v == 0) return n;
  n.negative_ = std::signbit(v);
  int exp2 = 0;
  double frac = std::frexp(std::fabs(v), &exp2);  // |v| = frac * 2^exp2, frac in [0.5, 1)
  // A double has 53 significant bits: |v| = mantissa * 2^(exp2 - 53) with an integer mantissa.
  auto mantissa = static_cast<uint64_t>(std::ldexp(frac, 53));
  int shift = exp2 - 53;
  n.digits_ = std::to_string(mantissa);
  if (shift >= 0) {
    for (; shift >= 16; shift -= 16) MultiplySmall(n.digits_, 1u << 16);
    if (shift > 0) MultiplySmall(n.digits_, 1u << shift);
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    for (int k = -shift; k > 0; k -= 8)
      MultiplySmall(n.digits_, k >= 8 ? 390625u : static_cast<uint32_t>(std::pow(5, k)));
    n.exponent_ = shift;
  }
  n.Normalize();
  return n;
}

Result<Number> Number::Parse(std::string_view text) {
  auto bad = [&] { return Fail("\"" + std::string(text.substr(0, 64)) + "\" is not a valid number"); };
  Number n;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative_ = text[i++] == '-';
  size_t int_start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  std::string_view int_part = text.substr(int_start, i - int_start);
  std::string_view frac_part;
  if (i < text.size() && text[i] == '.') {
    size_t frac_start = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    frac_part = text.substr(frac_start, i - frac_start);
  }
  if (int_part.empty() && frac_part.empty()) return bad();
  int64_t exp10 = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) exp_negative = text[i++] == '-';
    size_t exp_start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (exp10 > kMaxPlainDigits * 10) return Fail("number out of range");
      exp10 = exp10 * 10 + (text[i++] - '0');
    }
    if (i == exp_start) return bad();
    if (exp_negative) exp10 = -exp10;
  }
  if (i != text.size()) return bad();
  n.digits_.reserve(int_part.size() + frac_part.size());
  n.digits_.append(int_part).append(frac_part);
  n.exponent_ = exp10 - static_cast<int64_t>(frac_part.size());
  n.Normalize();
  int64_t plain = static_cast<int64_t>(n.digits_.size()) + std::abs(n.exponent_);
  if (plain > kMaxPlainDigits) return Fail("number out of range: more than 4096 decimal digits");
  return n;
}

std::optional<int64_t> Number::ToInt64() const {
  if (!IsInteger()) return std::nullopt;
  if (static_cast<int64_t>(digits_.size()) + exponent_ > 19) return std::nullopt;
  uint64_t mag = 0;
  auto push = [&mag](unsigned digit) {
    return !__builtin_mul_overflow(mag, uint64_t{10}, &mag) &&
           !__builtin_add_overflow(mag, uint64_t{digit}, &mag);
  };
  for (char c : digits_) {
    if (!push(static_cast<unsigned>(c - '0'))) return std::nullopt;
  }
  for (int64_t i = 0; i < exponent_; ++i) {
    if (!push(0)) return std::nullopt;
  }
  constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative_) {
    if (mag > kMax + 1) return std::nullopt;
    return static_cast<int64_t>(0 - mag);
  }
  if (mag > kMax) return std::nullopt;
  return static_cast<int64_t>(mag);
}

double Number::ToDouble() const {
  if (infinite_) return negative_ ? -HUGE_VAL : HUGE_VAL;
  if (digits_.empty()) return 0.0;
  std::string text = digits_ + "e" + std::to_string(exponent_);
  double d = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec == std::errc::result_out_of_range) d = exponent_ > 0 ? HUGE_VAL : 0.0;
  return negative_ ? -d : d;
}

std::optional<double> Number::ExactDouble() const {
  if (infinite_) return ToDouble();
  // The exact decimal expansion of a double with a fractional part always ends in 5.
  if (exponent_ < 0 && digits_.back() != '5') return std::nullopt;
  if (digits_.size() > 800) return std::nullopt;
  double d = ToDouble();
  if (std::isinf(d)) return std::nullopt;
  auto back = FromDouble(d);
  if (!back || *back != *this) return std::nullopt;
  return d;
}

std::string Number::ToString() const {
  if (infinite_) return negative_ ? "-Inf" : "+Inf";
  if (digits_.empty()) return "0";
  std::string out;
  if (negative_) out += '-';
  if (exponent_ >= 0) {
    out += digits_;
    out.append(static_cast<size_t>(exponent_), '0');
    return out;
  }
  auto frac = static_cast<size_t>(-exponent_);
  if (frac >= digits_.size()) {
    out += "0.";
    out.append(frac - digits_.size(), '0');
    out += digits_;
  } else {
    out.append(digits_, 0, digits_.size() - frac);
    out += '.';
    out.append(digits_, digits_.size() - frac);
  }
  return out;
}

std::strong_ordering operator<=>(const Number& a, const Number& b) {
  auto sign = [](const Number& n) { return n.IsZero() ? 0 : n.negative_ ? -1 : 1; };
  if (int sa = sign(a), sb = sign(b); sa != sb) return sa <=> sb;
  // Same sign: compare magnitudes, then flip for negatives.
  auto magnitude = [&]() -> std::strong_ordering {
    if (a.infinite_ || b.infinite_) return a.infinite_ <=> b.infinite_;
    if (a.digits_.empty()) return std::strong_ordering::equal;  // both zero
    // Position of the most significant digit.
    int64_t ta = static_cast<int64_t>(a.digits_.size()) + a.exponent_;
    int64_t tb = static_cast<int64_t>(b.digits_.size()) + b.exponent_;
    if (ta != tb) return ta <=> tb;
    int c = a.digits_.compare(b.digits_);  // same leading position: digit strings compare lexicographically
    return c <=> 0;
  }();
  return a.negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace sdk::cty
