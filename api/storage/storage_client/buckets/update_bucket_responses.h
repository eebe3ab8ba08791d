// The operation UpdateBucket and its answers: 200 with a StorageUpdateBucketResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/buckets/update_bucket_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/storage_update_bucket_response.h"

namespace storage_client::buckets {

// Describes the call at compile time. The reader and answer aliases below are all instantiated
// from this one type, which supplies the verb, path, Params and Payload, while Status is inherited
// from StorageOperation.
struct UpdateBucketOperation : StorageOperation {
  static constexpr std::string_view kID = "UpdateBucket";
  static constexpr std::string_view kMethod = "PUT";
  // Both names in braces have a row in UpdateBucketParams::Table(). With StackID "s1" and BucketID
  // "b7" the path reads /storage/v1/stacks/s1/buckets/b7.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}";
  using Params = UpdateBucketParams;
  using Payload = storage_models::StorageUpdateBucketResponse;
};

using UpdateBucketReader = common_client::Reader<UpdateBucketOperation>;
using UpdateBucketOK = common_client::OK<UpdateBucketOperation>;
using UpdateBucketUnauthorized = common_client::Unauthorized<UpdateBucketOperation>;
using UpdateBucketInternalServerError = common_client::InternalServerError<UpdateBucketOperation>;
using UpdateBucketDefault = common_client::Default<UpdateBucketOperation>;

}  // namespace storage_client::buckets
