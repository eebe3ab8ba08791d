// The operation GetBuckets and its answers: 200 with a StorageGetBucketsResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/buckets/get_buckets_parameters.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_models/storage_get_buckets_response.h"

namespace storage_client::buckets {

// Describes the listing of a stack's buckets at compile time, for the client method to pass to
// Call. It differs from GetBucket in its path, its page parameters and its payload, so the two
// have separate reader and answer types despite their similar names.
struct GetBucketsOperation : StorageOperation {
  static constexpr std::string_view kID = "GetBuckets";
  static constexpr std::string_view kMethod = "GET";
  // Ends at the collection, with no bucket identifier. The paging parameters have no placeholder
  // here; stack_id is the only one.
  static constexpr std::string_view kPathPattern = "/storage/v1/stacks/{stack_id}/buckets";
  using Params = GetBucketsParams;
  using Payload = storage_models::StorageGetBucketsResponse;
};

using GetBucketsReader = common_client::Reader<GetBucketsOperation>;
using GetBucketsOK = common_client::OK<GetBucketsOperation>;
using GetBucketsUnauthorized = common_client::Unauthorized<GetBucketsOperation>;
using GetBucketsInternalServerError = common_client::InternalServerError<GetBucketsOperation>;
using GetBucketsDefault = common_client::Default<GetBucketsOperation>;

}  // namespace storage_client::buckets
