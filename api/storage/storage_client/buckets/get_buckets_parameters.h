// Parameters of GetBuckets, which lists the buckets of a stack, one page at a time.
#pragma once

#include "api/common_client/stack_params.h"

namespace storage_client::buckets {

using GetBucketsParams = common_client::StackPageParams<"GetBucketsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetBucketsParams NewGetBucketsParams() { return GetBucketsParams::New(); }

}  // namespace storage_client::buckets
