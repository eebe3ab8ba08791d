// Parameters of CreateBucket, which creates a bucket in a stack.
#pragma once

#include "api/common_client/stack_params.h"
#include "api/storage/storage_models/storage_create_bucket_request.h"

namespace storage_client::buckets {

using CreateBucketParams =
    common_client::StackBodyParams<"CreateBucketParams", storage_models::StorageCreateBucketRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateBucketParams NewCreateBucketParams() { return CreateBucketParams::New(); }

}  // namespace storage_client::buckets
