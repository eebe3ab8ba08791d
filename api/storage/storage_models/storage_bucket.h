// One object storage bucket. The API assigns its ID, endpoint URL and timestamps; label and region are given
// at creation and never change.
#pragma once

#include <optional>
#include <string>

#include "api/storage/storage_models/storage_bucket_visibility.h"

namespace storage_models {

// A plain value record: the members hold the data and Fields() ties each to its key. A new member
// needs a row there too, while the defaulted comparison picks it up by itself.
struct StorageBucket {
  oa::DateTime CreatedAt{};
  std::string EndpointURL{};
  std::string ID{};
  std::string Label{};
  std::string Region{};
  oa::DateTime UpdatedAt{};
  // Optional, so a bucket without a stated visibility differs from one with any given value.
  std::optional<StorageBucketVisibility> Visibility{};

  static const oa::Table& Fields() {
    // Keys are matched to members by hand and their spelling can differ, as with endpointUrl and
    // EndpointURL. The table is built once, on first use.
    static const oa::Table table("StorageBucket", {
                                                      {"createdAt", &StorageBucket::CreatedAt},
                                                      {"endpointUrl", &StorageBucket::EndpointURL},
                                                      {"id", &StorageBucket::ID},
                                                      {"label", &StorageBucket::Label},
                                                      {"region", &StorageBucket::Region},
                                                      {"updatedAt", &StorageBucket::UpdatedAt},
                                                      {"visibility", &StorageBucket::Visibility},
                                                  });
    return table;
  }
  // Compares every member, so two readings of one bucket differ once UpdatedAt has changed.
  bool operator==(const StorageBucket&) const = default;
};

}  // namespace storage_models
