// The 21 operations of the workload API client as one table: for each, what the API documents for it
// (method, path pattern, success status), a call with distinctive parameters and what that call must send,
// and a summary of any answer that the table-driven tests compare.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/workload/workload_client/brenvoss.h"
#include "tests/support/client_answers/client_answers.h"

namespace workload_client_test {

using client_answers::Outcome;

struct Row {
  std::string id;
  std::string group;
  std::string method;
  std::string pattern;
  int success = 200;
  // A success body that fills the payload; empty for a 204 operation.
  std::string sample;
  // The call; with `filled` the distinctive parameters (and a context), else no parameters record at all.
  std::function<Outcome(workload_client::Brenvoss&, bool filled)> call;
  // What the filled call sends: the encoded path, the encoded query, whether a body.
  std::string path;
  std::string query;
  bool body = false;
  // The decoder's own error for a success body (none for 204 operations).
  std::function<std::string(const std::string& body)> decoder_error;
};

const std::vector<Row>& Operations();

// The text formula of every answer: "[<method> <pattern>][<code>] <name>" and, with a payload, "
// <rendering>".
std::string AnswerText(const Row& row, int code, const std::string& name, const std::string* rendering);

}  // namespace workload_client_test
