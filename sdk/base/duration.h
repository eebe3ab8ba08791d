// Durations as error texts show them: "60s", "250ms", "1.5s".
#pragma once

#include <chrono>
#include <string>

namespace sdk {

// Whole seconds as "<n>s", whole milliseconds under a second as "<n>ms", anything else as decimal seconds.
std::string FormatDuration(std::chrono::nanoseconds d);

}  // namespace sdk
