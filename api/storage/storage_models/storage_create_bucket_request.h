// Body of the bucket creation operation: the label and the region the bucket is created with.
#pragma once

#include <string>

#include "api/storage/storage_models/api.h"

namespace storage_models {

struct StorageCreateBucketRequest {
  std::string Label{};
  std::string Region{};

  static const oa::Table& Fields() {
    static const oa::Table table("StorageCreateBucketRequest",
                                 {
                                     {"label", &StorageCreateBucketRequest::Label},
                                     {"region", &StorageCreateBucketRequest::Region},
                                 });
    return table;
  }
  bool operator==(const StorageCreateBucketRequest&) const = default;
};

}  // namespace storage_models
