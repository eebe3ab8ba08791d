// The 10 operations of the object storage API client as one table: for each, what the API documents for it
// (method, path pattern, success status), a call with distinctive parameters and what that call binds onto
// the request, and a summary of any answer that the table-driven tests compare.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/storage/storage_client/object_storage_client.h"
#include "tests/api/common_client/operation_rows.h"

namespace storage_client_test {

using operation_rows::AnswerText;
using operation_rows::Outcome;

// What a filled call binds: its path parameters, its query and its body text.
struct Wire {
  std::map<std::string, std::string> path;
  std::map<std::string, std::vector<std::string>> query;
  std::optional<std::string> body;
};

using Row = operation_rows::Row<storage_client::ObjectStorage, Wire>;

const std::vector<Row>& Operations();
const Row& Operation(std::string_view id);

// A start time of 1 March 2024, 02:00 two hours east of UTC, and an end a day later in UTC.
const sdk::openapi::DateTime& StartTime();
const sdk::openapi::DateTime& EndTime();

}  // namespace storage_client_test
