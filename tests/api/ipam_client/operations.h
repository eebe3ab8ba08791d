// The 33 operations of the networking API client as one table: for each, what the API documents for it
// (group, method, path pattern, success status, whether it has error answers), a call with distinctive
// parameters and what that call must send.
#pragma once

#include <vector>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "tests/support/client_table/client_table.h"

namespace ipam_client_test {

using client_table::AnswerText;
using client_table::Outcome;
using Row = client_table::Row<ipam_client::BrenvossNetworking>;

const std::vector<Row>& Operations();

}  // namespace ipam_client_test
