// Parameters of DeleteBucket, which deletes a bucket; with ForceDelete the platform is told whether to delete
// a bucket that still holds objects.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace storage_client::buckets {

struct DeleteBucketParams : common_client::Params<DeleteBucketParams> {
  std::string BucketID;
  std::optional<bool> ForceDelete;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(BucketID)
  COMMON_CLIENT_ACCESSORS(ForceDelete)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<DeleteBucketParams>& Table() {
    static const common_client::ParamTable<DeleteBucketParams> table{
        {"bucket_id", &DeleteBucketParams::BucketID},
        {"force_delete", &DeleteBucketParams::ForceDelete},
        {"stack_id", &DeleteBucketParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteBucketParams NewDeleteBucketParams() { return DeleteBucketParams::New(); }

}  // namespace storage_client::buckets
