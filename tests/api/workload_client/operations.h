// The 21 operations of the workload API client as one table: for each, what the API documents for it
// (method, path pattern, success status), a call with distinctive parameters and what that call must send,
// and a summary of any answer that the table-driven tests compare.
#pragma once

#include <string>
#include <vector>

#include "api/workload/workload_client/brenvoss.h"
#include "tests/api/common_client/operation_rows.h"

namespace workload_client_test {

using operation_rows::AnswerText;
using operation_rows::Outcome;

// What a filled call sends: the encoded path and the encoded query.
struct Wire {
  std::string path;
  std::string query;
};

using Row = operation_rows::Row<workload_client::Brenvoss, Wire>;

const std::vector<Row>& Operations();

}  // namespace workload_client_test
