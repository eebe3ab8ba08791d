// The 10 operations of the object storage API client as one table: for each, what the API documents for it
// (group, method, path pattern, success status), a call with distinctive parameters and what that call must
// send.
#pragma once

#include <string_view>
#include <vector>

#include "api/storage/storage_client/object_storage_client.h"
#include "tests/support/client_table/client_table.h"

namespace storage_client_test {

using client_table::AnswerText;
using client_table::Outcome;
using Row = client_table::Row<storage_client::ObjectStorage>;

const std::vector<Row>& Operations();
const Row& Operation(std::string_view id);

// A start time of 1 March 2024, 02:00 two hours east of UTC, and an end a day later in UTC.
const sdk::openapi::DateTime& StartTime();
const sdk::openapi::DateTime& EndTime();

}  // namespace storage_client_test
