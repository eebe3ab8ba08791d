// The 21 operations of the workload API client as one table: for each, what the API documents for it
// (method, path pattern, success status), a call with distinctive parameters and what that call must send.
#pragma once

#include <vector>

#include "api/workload/workload_client/brenvoss.h"
#include "tests/support/client_table/client_table.h"

namespace workload_client_test {

using client_table::Outcome;
using Row = client_table::Row<workload_client::Brenvoss>;

const std::vector<Row>& Operations();

using client_table::AnswerText;

}  // namespace workload_client_test
