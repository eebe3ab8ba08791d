/*
 * Captures what the logger emits and parses it back as JSON, checking how a leading tag becomes a
 * level, how line breaks are escaped and that concurrent calls yield whole lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "sdk/log/log.h"

namespace {

struct Captured {
  std::vector<std::string> lines;
  Captured() {
    // The callback holds a pointer to this object, so the destructor has to detach it before
    // `lines` goes away.
    sdk::log::SetOutput([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~Captured() { sdk::log::SetOutput(nullptr); }
};

TEST(Log, TagsGiveTheHostLevel) {
  struct Case {
    std::string in, level, message;
  };
  // A near miss such as `[WARNINGS]` is no tag: it stays in the message, at info.
  const std::vector<Case> cases = {
      {"[DEBUG] a", "debug", "a"}, {"[ERR] b", "error", "b"},   {"[WARNING] c", "warn", "c"},
      {"plain", "info", "plain"},  {"[TRACE] t", "trace", "t"}, {"[INFO] i", "info", "i"},
      {"[WARN] w", "warn", "w"},   {"[ERROR] e", "error", "e"}, {"[WARNINGS] x", "info", "[WARNINGS] x"},
  };
  for (const auto& c : cases) {
    Captured cap;
    sdk::log::Line(c.in);
    ASSERT_EQ(cap.lines.size(), 1u) << c.in;
    ASSERT_TRUE(cap.lines[0].ends_with("\n"));
    auto j = nlohmann::json::parse(cap.lines[0]);
    EXPECT_EQ(j["@level"], c.level) << c.in;
    EXPECT_EQ(j["@message"], c.message) << c.in;
    // The host accepts only this timestamp shape: six fractional digits, then Z.
    std::string ts = j["@timestamp"];
    // Date and time take 19 characters, the dot and six digits 7, the Z one: 27.
    EXPECT_EQ(ts.size(), 27u) << ts;
    EXPECT_EQ(ts.back(), 'Z');
  }
}

TEST(Log, MultiLineMessageStaysOneLine) {
  Captured cap;
  sdk::log::Line("[DEBUG] first\nsecond\n");
  ASSERT_EQ(cap.lines.size(), 1u);
  // The first line break is also the last character, so the inner one was escaped.
  EXPECT_EQ(cap.lines[0].find('\n'), cap.lines[0].size() - 1);
  EXPECT_EQ(nlohmann::json::parse(cap.lines[0])["@message"], "first\nsecond");
}

TEST(Log, ConcurrentWritersNeverInterleave) {
  Captured cap;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) sdk::log::Printf("[INFO] thread {} line {}", t, i);
    });
  }
  for (auto& t : threads) t.join();
  // 8 threads times 200 lines; the vector has no lock, so this relies on the logger calling its
  // output one call at a time.
  ASSERT_EQ(cap.lines.size(), 1600u);
  for (const auto& l : cap.lines) EXPECT_TRUE(nlohmann::json::accept(l)) << l;
}

}  // namespace
