// Every networking operation over a recording transport: the operation record it submits and the request its
// parameters bind, with distinctive parameters and with none.
#include <gtest/gtest.h>

#include "tests/api/ipam_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

using namespace std::chrono_literals;
using ipam_client_test::Operations;
using ipam_client_test::Row;

// The path pattern with every parameter left empty.
std::string Blank(std::string pattern) {
  for (auto open = pattern.find('{'); open != std::string::npos; open = pattern.find('{')) {
    pattern.erase(open, pattern.find('}', open) - open + 1);
  }
  return pattern;
}

TEST(NetworkingRequests, EveryOperationSendsItsMethodPathQueryAndBody) {
  ASSERT_EQ(Operations().size(), 33u);
  auto transport = std::make_shared<fake::RecordingTransport>();
  auto root = ipam_client::New(transport);
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    transport->Clear();
    transport->Answer(row.success, row.sample);
    const std::string success = row.success == 204 ? "NoContent" : "OK";
    const auto filled = row.call(*root, true);
    EXPECT_EQ(filled.kind, success) << filled.text;
    const auto bare = row.call(*root, false);
    EXPECT_EQ(bare.kind, success) << bare.text;

    const auto sent = transport->Operations();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& s : sent) {
      EXPECT_EQ(s.operation.id, row.id);
      EXPECT_EQ(s.operation.method, row.method);
      EXPECT_EQ(s.operation.path_pattern, row.pattern);
      EXPECT_EQ(s.operation.produces, std::vector<std::string>{"application/json"});
      EXPECT_EQ(s.operation.consumes, std::vector<std::string>{"application/json"});
      EXPECT_EQ(s.operation.schemes, std::vector<std::string>{"https"});
      EXPECT_FALSE(s.operation.auth_info);
    }
    // Filled: every ID one escaped segment, the query values that are set and not empty, the body given.
    EXPECT_EQ(sent[0].path, row.path);
    EXPECT_EQ(sent[0].query, row.query);
    EXPECT_EQ(sent[0].request.body().value_or(""), row.body);
    EXPECT_EQ(sent[0].request.body().has_value(), !row.body.empty());
    EXPECT_TRUE(sent[0].operation.context);
    EXPECT_EQ(sent[0].request.timeout(), 0ns) << "a record built field by field";
    // No parameters record: every segment empty, no query, no body, the default timeout and no context.
    EXPECT_EQ(sent[1].path, Blank(row.pattern));
    EXPECT_EQ(sent[1].query, "");
    EXPECT_FALSE(sent[1].request.body());
    EXPECT_FALSE(sent[1].operation.context);
    EXPECT_EQ(sent[1].request.timeout(), sdk::rest::kDefaultTimeout);
  }
}

}  // namespace
