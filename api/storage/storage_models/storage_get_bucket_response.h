// Answer of the bucket reading operation.
#pragma once

#include "api/storage/storage_models/bucket_envelope.h"

namespace storage_models {

using StorageGetBucketResponse = BucketEnvelope<"StorageGetBucketResponse">;

}  // namespace storage_models
