// Answer of the bucket creation operation.
#pragma once

#include "api/storage/storage_models/bucket_envelope.h"

namespace storage_models {

using StorageCreateBucketResponse = BucketEnvelope<"StorageCreateBucketResponse">;

}  // namespace storage_models
