// The paging information of the workload API's list answers.
#pragma once

#include "api/common_models/page_info.h"
#include "api/workload/workload_models/api.h"

namespace workload_models {

using PaginationPageInfo = common_models::PageInfo<Api>;

}  // namespace workload_models
