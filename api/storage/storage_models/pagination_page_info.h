// The paging information of the object storage API's list answers.
#pragma once

#include "api/common_models/page_info.h"
#include "api/storage/storage_models/api.h"

namespace storage_models {

using PaginationPageInfo = common_models::PageInfo<Api>;

}  // namespace storage_models
