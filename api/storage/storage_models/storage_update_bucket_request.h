// Body of the bucket update operation: the visibility, the one property of a bucket that changes in place.
#pragma once

#include <optional>

#include "api/storage/storage_models/storage_bucket_visibility.h"

namespace storage_models {

struct StorageUpdateBucketRequest {
  std::optional<StorageBucketVisibility> Visibility{};

  static const oa::Table& Fields() {
    static const oa::Table table("StorageUpdateBucketRequest",
                                 {
                                     {"visibility", &StorageUpdateBucketRequest::Visibility},
                                 });
    return table;
  }
  bool operator==(const StorageUpdateBucketRequest&) const = default;
};

}  // namespace storage_models
