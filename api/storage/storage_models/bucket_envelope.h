// The shape of the bucket operations' answers: one record holding one bucket. Each envelope is a distinct
// type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/storage/storage_models/storage_bucket.h"

namespace storage_models {

template <common_models::RecordName Name>
struct BucketEnvelope {
  std::optional<StorageBucket> Bucket{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"bucket", &BucketEnvelope::Bucket},
                                              });
    return table;
  }
  bool operator==(const BucketEnvelope&) const = default;
};

}  // namespace storage_models
