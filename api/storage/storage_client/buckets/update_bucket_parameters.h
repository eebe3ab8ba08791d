// Parameters of UpdateBucket, which sets a bucket's visibility.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/storage/storage_models/storage_update_bucket_request.h"

namespace storage_client::buckets {

// The record passes itself to Params as a template argument, and Table() ties each name to a
// member. The names bucket_id and stack_id are spelled as in the path pattern of
// UpdateBucketOperation, so a rename has to touch both.
struct UpdateBucketParams : common_client::Params<UpdateBucketParams> {
  // Optional, so an unset body differs from one whose fields are all at their defaults.
  std::optional<storage_models::StorageUpdateBucketRequest> Body;
  std::string BucketID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(BucketID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateBucketParams>& Table() {
    // Built on the first call and shared by every later one.
    static const common_client::ParamTable<UpdateBucketParams> table{
        {common_client::kBody, &UpdateBucketParams::Body},
        {"bucket_id", &UpdateBucketParams::BucketID},
        {"stack_id", &UpdateBucketParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateBucketParams NewUpdateBucketParams() { return UpdateBucketParams::New(); }

}  // namespace storage_client::buckets
