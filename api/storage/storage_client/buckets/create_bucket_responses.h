// The operation CreateBucket and its answers: 200 with a StorageCreateBucketResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/buckets/create_bucket_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/storage_create_bucket_response.h"

namespace storage_client::buckets {

// Describes the create call at compile time: the client method passes this type to Call, and the
// aliases below derive the reader and the answer types from it. No object state is involved, only
// constants and type names on top of what StorageOperation provides.
struct CreateBucketOperation : StorageOperation {
  static constexpr std::string_view kID = "CreateBucket";
  static constexpr std::string_view kMethod = "POST";
  // The same path as GetBuckets, so only the POST method tells the two apart. The new bucket has
  // no identifier in the path; its description travels in the body.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/buckets";
  using Params = CreateBucketParams;
  using Payload = storage_models::StorageCreateBucketResponse;
};

using CreateBucketReader = common_client::Reader<CreateBucketOperation>;
using CreateBucketOK = common_client::OK<CreateBucketOperation>;
using CreateBucketUnauthorized = common_client::Unauthorized<CreateBucketOperation>;
using CreateBucketInternalServerError = common_client::InternalServerError<CreateBucketOperation>;
using CreateBucketDefault = common_client::Default<CreateBucketOperation>;

}  // namespace storage_client::buckets
