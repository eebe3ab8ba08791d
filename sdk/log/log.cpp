#include "sdk/log/log.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

namespace sdk::log {
namespace {

// Guards g_output and is held during the write itself, so lines from several threads do not mix.
std::mutex g_mutex;
std::function<void(std::string_view)> g_output;

constexpr std::string_view LevelName(Level l) {
  switch (l) {
    case Level::Trace:
      return "trace";
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warn:
      return "warn";
    case Level::Error:
      return "error";
    case Level::Off:
      // Off is a threshold, not a level for a message; a line formatted with it is labelled
      // "info".
      break;
  }
  return "info";
}

// Exactly six fractional digits and "Z": the only timestamp form the host accepts besides an offset.
std::string Timestamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds. The remainder is padded to six digits, so 42
  // microseconds print as ".000042".
  auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  return fmt::format("{}.{:06d}Z", buf, micros);
}

// A write may take only part of the text, so the loop goes on with what is left. A failed write
// drops the rest without telling the caller.
void WriteAll(std::string_view s) {
  while (!s.empty()) {
    ssize_t n = ::write(STDERR_FILENO, s.data(), s.size());
    if (n <= 0) return;
    s.remove_prefix(static_cast<size_t>(n));
  }
}

Level ParseLevelName(const char* v) {
  // Unset and empty both mean no logging, unlike an unknown word, which ends up as Trace below.
  if (v == nullptr || *v == '\0') return Level::Off;
  std::string s(v);
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s == "OFF") return Level::Off;
  if (s == "ERROR") return Level::Error;
  if (s == "WARN") return Level::Warn;
  if (s == "INFO") return Level::Info;
  if (s == "DEBUG") return Level::Debug;
  return Level::Trace;  // TRACE, JSON and anything else mean trace to the host
}

}  // namespace

Tagged ParseTag(std::string_view line) {
  static constexpr std::array<std::pair<std::string_view, Level>, 7> kTags{{
      {"[TRACE]", Level::Trace},
      {"[DEBUG]", Level::Debug},
      {"[INFO]", Level::Info},
      {"[WARN]", Level::Warn},
      {"[WARNING]", Level::Warn},
      {"[ERROR]", Level::Error},
      {"[ERR]", Level::Error},
  }};
  for (const auto& [tag, level] : kTags) {
    if (line.starts_with(tag)) {
      auto rest = line.substr(tag.size());
      if (rest.starts_with(' ')) rest.remove_prefix(1);
      return {level, rest};
    }
  }
  return {Level::Info, line};
}

Level HostLevel() {
  // The static makes the first call read the environment, once even with concurrent callers; later
  // changes to the variables have no effect. An empty TF_LOG_PROVIDER counts as unset and leaves
  // the choice to TF_LOG.
  static const Level level = [] {
    const char* p = std::getenv("TF_LOG_PROVIDER");
    return ParseLevelName(p != nullptr && *p != '\0' ? p : std::getenv("TF_LOG"));
  }();
  return level;
}

// Levels rise with severity and Off is the highest, so a host level of Off refuses every real
// level: Error (4) is below Off (5).
bool Enabled(Level level) { return level != Level::Off && level >= HostLevel(); }

std::string FormatLine(Level level, std::string_view message) {
  nlohmann::ordered_json j;
  j["@level"] = LevelName(level);
  j["@message"] = std::string(message);
  j["@module"] = "provider";
  j["@timestamp"] = Timestamp();
  // Compact output escapes newlines inside the message, which keeps a multi-line dump on one line.
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Line(std::string_view text) {
  while (text.ends_with('\n')) text.remove_suffix(1);
  auto tagged = ParseTag(text);
  std::string out = FormatLine(tagged.level, tagged.message);
  out.push_back('\n');
  // Formatting is done before the lock to keep it short. The output function runs with the lock
  // held, so it must not call Line or SetOutput: the mutex is not recursive.
  std::lock_guard lock(g_mutex);
  if (g_output) {
    g_output(out);
  } else {
    WriteAll(out);
  }
}

void SetOutput(std::function<void(std::string_view)> output) {
  std::lock_guard lock(g_mutex);
  g_output = std::move(output);
}

}  // namespace sdk::log
