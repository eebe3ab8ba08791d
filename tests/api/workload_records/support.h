// Helpers for the workload record tests: those every API's record tests share, in the suite's namespace.
#pragma once

#include "tests/api/models/record_cases.h"

namespace workload_records {

using namespace record_cases;  // NOLINT: the suite's own vocabulary

}  // namespace workload_records
