/*
 * Chooses the text form by exact divisibility, whole seconds first, so zero prints as "0s".
 */
#include "sdk/base/duration.h"

#include <fmt/format.h>

namespace sdk {

std::string FormatDuration(std::chrono::nanoseconds d) {
  using namespace std::chrono;
  if (d % seconds(1) == nanoseconds(0)) return fmt::format("{}s", duration_cast<seconds>(d).count());
  if (d % milliseconds(1) == nanoseconds(0) && d < seconds(1)) {
    return fmt::format("{}ms", duration_cast<milliseconds>(d).count());
  }
  // 1500ms lands here and prints as "1.5s".
  return fmt::format("{}s", duration<double>(d).count());
}

}  // namespace sdk
