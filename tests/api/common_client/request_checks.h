// The check that the API client suites run on their whole operation table over a recording transport: the
// operation record each call submits and the request its parameters bind, with distinctive parameters and
// with none.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "sdk/rest/runtime.h"
#include "tests/support/client_table/client_table.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace client_table {

// Calls every row twice on `root`, whose transport is `transport`: filled, then without a parameters record.
template <class Root>
void ExpectRequestsSent(const std::vector<Row<Root>>& rows, Root& root, fake::RecordingTransport& transport) {
  for (const Row<Root>& row : rows) {
    SCOPED_TRACE(row.id);
    transport.Clear();
    transport.Answer(row.success, row.sample);
    const std::string success = row.success == 204 ? "NoContent" : "OK";
    const auto filled = row.call(root, true);
    EXPECT_EQ(filled.kind, success) << filled.text;
    const auto bare = row.call(root, false);
    EXPECT_EQ(bare.kind, success) << bare.text;

    const auto sent = transport.Operations();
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
    EXPECT_EQ(sent[0].request.timeout(), std::chrono::nanoseconds(0)) << "a record built field by field";
    // No parameters record: every segment empty, no query, no body, the default timeout and no context.
    EXPECT_EQ(sent[1].path, BlankPath(row.pattern));
    EXPECT_EQ(sent[1].query, "");
    EXPECT_FALSE(sent[1].request.body());
    EXPECT_FALSE(sent[1].operation.context);
    EXPECT_EQ(sent[1].request.timeout(), sdk::rest::kDefaultTimeout);
  }
}

}  // namespace client_table
