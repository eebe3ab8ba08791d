// Parameters of GetBucket, which reads one bucket.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace storage_client::buckets {

struct GetBucketParams : common_client::Params<GetBucketParams> {
  std::string BucketID;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(BucketID)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<GetBucketParams>& Table() {
    static const common_client::ParamTable<GetBucketParams> table{
        {"bucket_id", &GetBucketParams::BucketID},
        {"stack_id", &GetBucketParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetBucketParams NewGetBucketParams() { return GetBucketParams::New(); }

}  // namespace storage_client::buckets
