// One page of the bucket list operation's answer.
#pragma once

#include "api/common_models/list_page.h"
#include "api/storage/storage_models/pagination_page_info.h"
#include "api/storage/storage_models/storage_bucket.h"

namespace storage_models {

using StorageGetBucketsResponse =
    common_models::ListPage<"StorageGetBucketsResponse", PaginationPageInfo, StorageBucket>;

}  // namespace storage_models
