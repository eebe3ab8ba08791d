#include "sdk/plugin/handshake.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/host/handshake.h"

namespace {

TEST(Handshake, OfferedVersionsAreASet) {
  struct Case {
    std::string list;
    std::set<int> versions;
    std::vector<std::string> invalid;
  };
  const std::vector<Case> cases = {
      {"5,6", {5, 6}, {}}, {"6,5", {5, 6}, {}},       {" 6 , 5 ", {5, 6}, {}}, {"", {}, {}},
      {"6", {6}, {}},      {"5,x,,7", {5, 7}, {"x"}}, {"5,5", {5}, {}},        {"5a", {}, {"5a"}},
  };
  for (const auto& c : cases) {
    auto offered = sdk::plugin::ParseProtocolVersions(c.list);
    EXPECT_EQ(offered.versions, c.versions) << c.list;
    EXPECT_EQ(offered.invalid, c.invalid) << c.list;
  }
}

TEST(Handshake, Base64HasNoPadding) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"", ""}, {"a", "YQ"}, {"ab", "YWI"}, {"abc", "YWJj"}, {"\xff\xfe", "//4"}};
  for (const auto& c : cases) EXPECT_EQ(sdk::plugin::Base64NoPadding(c.in), c.out) << c.in;
}

// Whatever the certificate's length, the host's strict decoder gets back the same bytes from the line.
TEST(Handshake, LineReadsBackWithTheHostRules) {
  for (size_t len : {60, 61, 62, 600}) {
    std::string der(len, '\0');
    for (size_t i = 0; i < len; ++i) der[i] = static_cast<char>(i * 37 + 11);
    std::string line = sdk::plugin::HandshakeLine("/run/p/plugin.sock", der);
    ASSERT_TRUE(line.ends_with("\n"));
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    auto h = testhost::ParseHandshake(line);
    ASSERT_TRUE(h) << h.error().message();
    EXPECT_EQ(h->fields.size(), 6u);
    EXPECT_EQ(h->server_cert_der, der) << len;
  }
  EXPECT_EQ(sdk::plugin::HandshakeLine("/tmp/s", ""), "1|5|unix|/tmp/s|grpc|\n");
}

// The test host must refuse what a real host refuses, or the plugin tests would pass on broken lines.
TEST(Handshake, HostRefusesMalformedLines) {
  const std::string cert(80, 'A');
  const std::vector<std::string> bad = {
      "1|5|unix",                            // too few fields
      "2|5|unix|/s|grpc|" + cert,            // core version
      "1|5|unix|/s|netrpc|" + cert,          // RPC protocol
      "1|5|unix|/s|grpc|" + cert + "AA==",   // padded base64
      "1|5|unix|/s|grpc|" + cert + "|true",  // a seventh field glued to the certificate
  };
  for (const auto& line : bad) EXPECT_FALSE(testhost::ParseHandshake(line)) << line;
}

}  // namespace
