// The operation DeleteBucket and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/buckets/delete_bucket_parameters.h"
#include "api/storage/storage_client/storage_operation.h"

namespace storage_client::buckets {

// Describes the delete call at compile time for the client runtime, which takes the method, path
// and parameter type from here. The payload is void, and the success alias is therefore NoContent
// where the other bucket operations have OK.
struct DeleteBucketOperation : StorageOperation {
  static constexpr std::string_view kID = "DeleteBucket";
  static constexpr std::string_view kMethod = "DELETE";
  // Both placeholders must match names in the DeleteBucketParams table. That table's third name,
  // force_delete, has no place in the path.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}";
  using Params = DeleteBucketParams;
  using Payload = void;
};

using DeleteBucketReader = common_client::Reader<DeleteBucketOperation>;
using DeleteBucketNoContent = common_client::NoContent<DeleteBucketOperation>;
using DeleteBucketUnauthorized = common_client::Unauthorized<DeleteBucketOperation>;
using DeleteBucketInternalServerError = common_client::InternalServerError<DeleteBucketOperation>;
using DeleteBucketDefault = common_client::Default<DeleteBucketOperation>;

}  // namespace storage_client::buckets
