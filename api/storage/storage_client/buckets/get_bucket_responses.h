// The operation GetBucket and its answers: 200 with a StorageGetBucketResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/buckets/get_bucket_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/storage_get_bucket_response.h"

namespace storage_client::buckets {

// Describes the read of a single bucket at compile time, for the client method to pass to Call.
// The payload type belongs to the success answer, while the aliases for the error answers are made
// from this same operation type.
struct GetBucketOperation : StorageOperation {
  static constexpr std::string_view kID = "GetBucket";
  static constexpr std::string_view kMethod = "GET";
  // The placeholders match the names in the GetBucketParams table, so renaming one means renaming
  // the other. DeleteBucket has the same path and differs by its method.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}";
  using Params = GetBucketParams;
  using Payload = storage_models::StorageGetBucketResponse;
};

using GetBucketReader = common_client::Reader<GetBucketOperation>;
using GetBucketOK = common_client::OK<GetBucketOperation>;
using GetBucketUnauthorized = common_client::Unauthorized<GetBucketOperation>;
using GetBucketInternalServerError = common_client::InternalServerError<GetBucketOperation>;
using GetBucketDefault = common_client::Default<GetBucketOperation>;

}  // namespace storage_client::buckets
