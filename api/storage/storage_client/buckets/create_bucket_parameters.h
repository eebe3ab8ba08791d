// Parameters of CreateBucket, which creates a bucket in a stack.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/storage/storage_models/storage_create_bucket_request.h"

namespace storage_client::buckets {

struct CreateBucketParams : common_client::Params<CreateBucketParams> {
  std::optional<storage_models::StorageCreateBucketRequest> Body;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<CreateBucketParams>& Table() {
    static const common_client::ParamTable<CreateBucketParams> table{
        {common_client::kBody, &CreateBucketParams::Body},
        {"stack_id", &CreateBucketParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateBucketParams NewCreateBucketParams() { return CreateBucketParams::New(); }

}  // namespace storage_client::buckets
