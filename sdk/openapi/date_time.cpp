/*
 * Converts between date-time text, calendar fields and a count of seconds since 1970. Parse tries
 * the layouts of kLayouts in turn; ParseLayout reads the fields through a Scanner, checks their
 * ranges and passes them to FromCivil, which subtracts the offset and leaves the normalizing of
 * nanoseconds to FromUnix. String goes the other way, adding the offset before it splits the
 * seconds into days and time of day. The stored seconds are therefore in UTC, and the offset
 * affects only how the instant is shown.
 */
#include "sdk/openapi/date_time.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "sdk/openapi/quote.h"

namespace sdk::openapi {
namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date, and back (valid for any year).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as part of the year before, which puts the leap day at the end of
  // the shifted year.
  y -= m <= 2;
  // The bias makes the division round down for negative years: -1 gives -400 / 400 = -1, so yoe
  // stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February month 11. The formula gives the days before a month: for
  // April, (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, (146096 - 100 + 4 -
  // 1) / 365 = 399, where a plain division would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Undoes the March-based numbering: mp 0 is March, 10 and 11 are January and February, for which
  // the return adds the year back.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Rounds down where C++ division truncates toward zero: FloorDiv(-1, 86400) is -1, so an instant
// just before 1970 falls on the previous day with a nonnegative time of day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// A cursor over the text being read.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}
  bool Done() const { return s_.empty(); }
  bool Take(char c) {
    if (s_.empty() || s_[0] != c) return false;
    s_.remove_prefix(1);
    return true;
  }
  bool Peek(char c) const { return !s_.empty() && s_[0] == c; }
  // Exactly `n` decimal digits.
  std::optional<int> Digits(size_t n) {
    // The cursor moves only after all `n` digits have been seen, so a failed read consumes
    // nothing.
    if (s_.size() < n) return std::nullopt;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
      if (s_[i] < '0' || s_[i] > '9') return std::nullopt;
      v = v * 10 + (s_[i] - '0');
    }
    s_.remove_prefix(n);
    return v;
  }
  // One or more digits; their count in `count`, the first nine as nanoseconds.
  std::optional<std::int32_t> Fraction(size_t& count) {
    std::int32_t nanos = 0;
    count = 0;
    while (!s_.empty() && s_[0] >= '0' && s_[0] <= '9') {
      if (count < 9) nanos = nanos * 10 + (s_[0] - '0');
      ++count;
      s_.remove_prefix(1);
    }
    if (count == 0) return std::nullopt;
    // Scales a short fraction to nanoseconds: "5" becomes 500000000. Digits past the ninth are
    // consumed but dropped.
    for (size_t i = count; i < 9; ++i) nanos *= 10;
    return nanos;
  }

 private:
  std::string_view s_;
};

// ColonOrZ takes "+02:00" and NoColonOrZ "+0200", both also "Z"; None takes no zone text and
// leaves the offset at zero.
enum class Zone { ColonOrZ, NoColonOrZ, LetterZ, None };
constexpr int kAnyFraction = -1;

// One accepted layout: the separator between date and time, whether seconds follow the minutes, the fraction
// digits it demands (kAnyFraction: an optional fraction of any length), and the zone that must close the
// text.
struct Layout {
  char separator;
  bool seconds;
  int fraction;
  Zone zone;
};

// In the order they are tried. RFC 3339 with a fraction of any length also covers the nanosecond form.
constexpr Layout kLayouts[] = {
    {'T', true, 6, Zone::ColonOrZ},
    {'T', true, 6, Zone::NoColonOrZ},
    {'T', true, 3, Zone::ColonOrZ},
    {'T', true, 3, Zone::NoColonOrZ},
    {'T', true, kAnyFraction, Zone::ColonOrZ},
    {'T', true, kAnyFraction, Zone::None},
    {'T', false, 0, Zone::LetterZ},
    {'T', false, 0, Zone::None},
    {' ', true, kAnyFraction, Zone::None},
};

// Returns nothing at the first mismatch, and Parse then starts over with the next layout.
// "2024-06-07T10:11Z" fails each layout with seconds and is read by the LetterZ one.
std::optional<DateTime> ParseLayout(std::string_view text, const Layout& layout) {
  Scanner s(text);
  const auto year = s.Digits(4);
  if (!year || !s.Take('-')) return std::nullopt;
  const auto month = s.Digits(2);
  if (!month || !s.Take('-')) return std::nullopt;
  const auto day = s.Digits(2);
  if (!day || !s.Take(layout.separator)) return std::nullopt;
  const auto hour = s.Digits(2);
  if (!hour || !s.Take(':')) return std::nullopt;
  const auto minute = s.Digits(2);
  if (!minute) return std::nullopt;
  std::optional<int> second = 0;
  std::int32_t nanos = 0;
  if (layout.seconds) {
    if (!s.Take(':') || !(second = s.Digits(2))) return std::nullopt;
    if (layout.fraction != 0 && s.Peek('.')) {
      s.Take('.');
      size_t count = 0;
      const auto f = s.Fraction(count);
      if (!f || (layout.fraction != kAnyFraction && count != static_cast<size_t>(layout.fraction))) {
        return std::nullopt;
      }
      nanos = *f;
    } else if (layout.fraction > 0) {
      return std::nullopt;
    }
  }
  std::int32_t offset = 0;
  switch (layout.zone) {
    case Zone::None:
      break;
    case Zone::LetterZ:
      if (!s.Take('Z')) return std::nullopt;
      break;
    case Zone::ColonOrZ:
    case Zone::NoColonOrZ: {
      if (s.Take('Z')) break;
      const int sign = s.Take('+') ? 1 : s.Take('-') ? -1 : 0;
      if (sign == 0) return std::nullopt;
      const auto oh = s.Digits(2);
      if (!oh || (layout.zone == Zone::ColonOrZ && !s.Take(':'))) return std::nullopt;
      const auto om = s.Digits(2);
      if (!om || *oh > 23 || *om > 59) return std::nullopt;
      // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
      offset = sign * (*oh * 3600 + *om * 60);
      break;
    }
  }
  if (!s.Done()) return std::nullopt;
  // The month test must stay ahead of DaysInMonth, which indexes its table with month - 1.
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return DateTime::FromCivil(*year, *month, *day, *hour, *minute, *second, nanos, offset);
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t unix_seconds, std::int32_t nanos, std::int32_t offset_seconds) {
  DateTime t;
  // Carries whole seconds out of `nanos` so that nanos_ ends up in 0 to 999999999: -1 becomes one
  // second less and 999999999.
  t.seconds_ = unix_seconds + FloorDiv(nanos, 1'000'000'000);
  t.nanos_ = static_cast<std::int32_t>(nanos - FloorDiv(nanos, 1'000'000'000) * 1'000'000'000);
  t.offset_ = offset_seconds;
  return t;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             std::int32_t nanos, std::int32_t offset_seconds) {
  const std::int64_t local =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
      minute * 60 + second;
  // Wall-clock time minus offset is UTC: 10:11 at +02:00 is stored as 08:11.
  return FromUnix(local - offset_seconds, nanos, offset_seconds);
}

DateTime DateTime::In(std::int32_t offset_seconds) const {
  DateTime t = *this;
  t.offset_ = offset_seconds;
  return t;
}

sdk::Result<DateTime> DateTime::Parse(std::string_view text) {
  if (text.empty()) return UnixEpoch();
  for (const Layout& layout : kLayouts) {
    if (auto t = ParseLayout(text, layout)) return *t;
  }
  return sdk::Fail(fmt::format("parsing time {}: not a date-time in any accepted form", QuoteText(text)));
}

std::string DateTime::String() const {
  const std::int64_t local = seconds_ + offset_;
  const std::int64_t days = FloorDiv(local, 86400);
  const std::int64_t secs = local - days * 86400;
  const Civil c = CivilFromDays(days);
  std::string out;
  // The sign is written apart because it would count toward the width of four: year -5 gives
  // "-0005", not "-005".
  if (c.year < 0) {
    out = fmt::format("-{:04}", -c.year);
  } else {
    out = fmt::format("{:04}", c.year);
  }
  out += fmt::format("-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", c.month, c.day, secs / 3600, secs / 60 % 60,
                     secs % 60, nanos_ / 1'000'000);
  if (offset_ == 0) return out + 'Z';
  const int minutes = std::abs(offset_) / 60;
  return out + fmt::format("{}{:02}:{:02}", offset_ < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace sdk::openapi
