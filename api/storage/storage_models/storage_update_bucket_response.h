// Answer of the bucket update operation.
#pragma once

#include "api/storage/storage_models/bucket_envelope.h"

namespace storage_models {

using StorageUpdateBucketResponse = BucketEnvelope<"StorageUpdateBucketResponse">;

}  // namespace storage_models
