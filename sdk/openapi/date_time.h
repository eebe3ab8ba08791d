// Date-times of API records: an instant to the nanosecond together with the UTC offset it was read or built
// with. The text form is RFC 3339 with exactly three fraction digits (cut, not rounded) in the instant's own
// offset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace sdk::openapi {

class DateTime {
 public:
  // The unset instant: 0001-01-01T00:00:00Z.
  DateTime() = default;

  // The instant `unix_seconds` + `nanos` after the Unix epoch, shown at `offset_seconds` east of UTC.
  static DateTime FromUnix(std::int64_t unix_seconds, std::int32_t nanos = 0,
                           std::int32_t offset_seconds = 0);
  // The wall-clock time given at `offset_seconds` east of UTC. Fields are taken as given (no range checks).
  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                            std::int32_t nanos = 0, std::int32_t offset_seconds = 0);
  static DateTime UnixEpoch() { return FromUnix(0); }

  // Reads the accepted text forms, first fit wins; the empty text is the Unix epoch.
  static sdk::Result<DateTime> Parse(std::string_view text);

  // "2024-06-07T10:11:12.123+02:00"; "Z" for a zero offset.
  std::string String() const;

  // True for the unset instant, whatever its offset.
  bool IsZero() const { return seconds_ == kZeroSeconds && nanos_ == 0; }

  std::int64_t unix_seconds() const { return seconds_; }
  std::int32_t nanos() const { return nanos_; }
  std::int32_t offset_seconds() const { return offset_; }

  // The same instant shown at another offset.
  DateTime In(std::int32_t offset_seconds) const;

  // Same instant and same offset.
  bool operator==(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kZeroSeconds = -62135596800;  // 0001-01-01T00:00:00Z

  std::int64_t seconds_ = kZeroSeconds;
  std::int32_t nanos_ = 0;
  std::int32_t offset_ = 0;
};

}  // namespace sdk::openapi
