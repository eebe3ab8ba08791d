/*
 * Keeps string checks under their names and supplies the date-time check of the default registry.
 * Validates finds the stored function and runs it on the text. For date-time that is
 * IsDateTimeText, which splits at the first T and hands the halves to IsDate and IsTime.
 */
#include "sdk/openapi/formats.h"

#include <optional>

namespace sdk::openapi {
namespace {

// Refuses signs and spaces as well as the empty text. Callers pass at most four characters, so `v`
// cannot overflow.
std::optional<int> Number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool IsDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  const auto y = Number(s.substr(0, 4));
  const auto m = Number(s.substr(5, 2));
  const auto d = Number(s.substr(8, 2));
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  return *d <= (*m == 2 && leap ? 29 : kDays[*m - 1]);
}

bool IsTime(std::string_view s) {
  // The shortest time is "10:11:12Z", nine characters; this length test is what makes rest[0]
  // below valid.
  if (s.size() < 9 || s[2] != ':' || s[5] != ':') return false;
  const auto h = Number(s.substr(0, 2));
  const auto m = Number(s.substr(3, 2));
  const auto sec = Number(s.substr(6, 2));
  if (!h || !m || !sec || *h > 23 || *m > 59 || *sec > 59) return false;
  std::string_view rest = s.substr(8);
  if (rest[0] == '.') {
    size_t n = 1;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
    // A point needs at least one digit after it, so "10:11:12.Z" fails.
    if (n == 1) return false;
    rest.remove_prefix(n);
  }
  if (rest == "Z" || rest == "z") return true;
  return rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && Number(rest.substr(1, 2)) &&
         rest[3] == ':' && Number(rest.substr(4, 2));
}

}  // namespace

bool IsDateTimeText(std::string_view text) {
  const size_t t = text.find_first_of("Tt");
  if (t == std::string_view::npos) return false;
  return IsDate(text.substr(0, t)) && IsTime(text.substr(t + 1));
}

const Formats& Formats::Default() {
  // A function-local static is built once, on first use, even when several threads arrive
  // together.
  static const Formats registry = [] {
    Formats f;
    f.Add("date-time", IsDateTimeText);
    return f;
  }();
  return registry;
}

void Formats::Add(std::string name, Check check) { checks_[std::move(name)] = std::move(check); }

bool Formats::Contains(std::string_view name) const { return checks_.find(name) != checks_.end(); }

bool Formats::Validates(std::string_view name, std::string_view text) const {
  const auto it = checks_.find(name);
  return it != checks_.end() && it->second(text);
}

}  // namespace sdk::openapi
