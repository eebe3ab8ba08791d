// The networking API's list answers: pages built on its own paging record.
#pragma once

#include "api/common_models/list_page.h"
#include "api/ipam/ipam_models/pagination_page_info.h"

namespace ipam_models {

template <common_models::RecordName Name, class Item>
using Page = common_models::ListPage<Name, PaginationPageInfo, Item>;

}  // namespace ipam_models
