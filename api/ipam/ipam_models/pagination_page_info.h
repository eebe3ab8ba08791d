// The paging information of the networking API's list answers.
#pragma once

#include "api/common_models/page_info.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

using PaginationPageInfo = common_models::PageInfo<Api>;

}  // namespace ipam_models
