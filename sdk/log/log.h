// Provider logging. Code writes lines that start with a level tag ("[DEBUG] created workload w-1"); the sink
// turns each into one JSON line on stderr that the host parses and re-levels under its provider logger.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace sdk::log {

enum class Level { Trace = 0, Debug, Info, Warn, Error, Off };

// Writes one line. Recognised tags ("[TRACE]", "[DEBUG]", "[INFO]", "[WARN]" or "[WARNING]", "[ERROR]",
// "[ERR]") give the level and are removed; any other line is written whole at info level. Thread-safe; one
// write per line.
void Line(std::string_view text);

template <class... A>
void Printf(fmt::format_string<A...> format, A&&... args) {
  Line(fmt::format(format, std::forward<A>(args)...));
}

struct Tagged {
  Level level;
  std::string_view message;
};
// Splits a line into its level and the message without the tag.
Tagged ParseTag(std::string_view line);

// The host's level for provider logs: TF_LOG_PROVIDER, else TF_LOG; Off when neither is set. Read once.
Level HostLevel();
// True when a line at `level` would reach the host's log.
bool Enabled(Level level);

// The JSON line the sink writes for one message (no trailing newline).
std::string FormatLine(Level level, std::string_view message);

// Replaces where formatted lines go (each call receives one complete line with its newline); an empty
// function restores stderr. For tests.
void SetOutput(std::function<void(std::string_view)> output);

}  // namespace sdk::log
