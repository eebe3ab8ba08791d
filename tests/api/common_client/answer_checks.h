// The check that the API client suites whose operations all document error answers run on each row of their
// operation table: how each kind of answer comes back, by status code and body, with the text each answer
// gives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/openapi/model.h"
#include "sdk/rest/api_error.h"
#include "tests/api/models/record_checks.h"
#include "tests/support/client_table/client_table.h"

namespace client_table {

// The operation ID with its first letter lowered.
inline std::string LowerFirst(std::string id) {
  if (!id.empty() && id[0] >= 'A' && id[0] <= 'Z') id[0] = static_cast<char>(id[0] - 'A' + 'a');
  return id;
}

// Calls `row` without parameters once per case, each time after `answer(code, body)` has set what the call
// gets back: its own success (with the sample, empty, not JSON), 401, 500, other errors, and success-class
// statuses it does not document. `status_json` is an error status of the API (`Status`) with a message and a
// detail. No secret of the sample ever reaches a text or a rendering.
template <class Status, class Root>
void ExpectAnswersByStatus(const Row<Root>& row, Root& root,
                           const std::function<void(int, std::string)>& answer,
                           const std::string& status_json) {
  namespace oa = sdk::openapi;
  ASSERT_TRUE(row.error_answers) << row.id << " documents no error answers";
  const std::string kUnexpected(sdk::rest::kUnexpectedSuccess);
  const std::string status = oa::Render(oa::ParseJSON<Status>(status_json).value());
  const std::string no_status = oa::Render(Status{});
  auto decoder_error = [](const std::string& body) {
    Status value{};
    auto read = oa::ReadJSON(body, value);
    return read ? std::string("(no error)") : read.error().message();
  };
  std::vector<std::string> secrets;
  if (!row.sample.empty()) record_checks::CollectSecrets(nlohmann::json::parse(row.sample), secrets);

  struct Case {
    int code;
    std::string body;
    std::string kind;  // "success" for the operation's own success answer
  };
  const bool no_content = row.success == 204;
  const std::vector<Case> cases = {
      {row.success, row.sample, "success"},
      {row.success, "", "success"},
      {row.success, "{not json", no_content ? "success" : "error"},
      {401, status_json, "Unauthorized"},
      {401, "", "Unauthorized"},
      {500, status_json, "InternalServerError"},
      {500, "{not json", "error"},
      {404, status_json, "Default"},
      {403, "", "Default"},
      {no_content ? 200 : 204, "", "APIError " + kUnexpected},
      {201, status_json, "APIError " + kUnexpected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(row.id + " " + std::to_string(c.code) + " " + c.body);
    answer(c.code, c.body);
    const auto got = row.call(root, false);
    EXPECT_EQ(got.kind, c.kind == "success" ? (no_content ? "NoContent" : "OK") : c.kind) << got.text;
    for (const auto& secret : secrets) {
      EXPECT_EQ(got.text.find(secret), std::string::npos) << got.text;
      EXPECT_EQ(got.payload.find(secret), std::string::npos) << got.payload;
    }

    if (got.kind == "NoContent") {
      EXPECT_EQ(got.text, AnswerText(row, 204, LowerFirst(row.id) + "NoContent", nullptr));
    } else if (got.kind == "OK") {
      EXPECT_EQ(got.empty, c.body.empty()) << got.payload;
      EXPECT_EQ(got.text, AnswerText(row, 200, LowerFirst(row.id) + "OK", &got.payload));
    } else if (got.kind == "error") {
      EXPECT_EQ(got.text, c.code == row.success ? row.decoder_error(c.body) : decoder_error(c.body));
    } else if (got.kind.starts_with("APIError")) {
      EXPECT_EQ(got.code, c.code);
      EXPECT_EQ(got.text, kUnexpected + " (status " + std::to_string(c.code) +
                              "): {\"Payload\":" + (c.body.empty() ? no_status : status) + "}");
    } else {
      // An error answer: its status decoded (empty for an empty body) and its text by the formula; only the
      // catch-all tells its code.
      EXPECT_EQ(got.payload, c.body.empty() ? no_status : status);
      EXPECT_EQ(got.empty, c.body.empty());
      const std::string name = got.kind == "Default" ? row.id + " default" : LowerFirst(row.id) + got.kind;
      EXPECT_EQ(got.code, got.kind == "Default" ? c.code : 0);
      EXPECT_EQ(got.text, AnswerText(row, c.code, name, &got.payload));
    }
  }
}

}  // namespace client_table
