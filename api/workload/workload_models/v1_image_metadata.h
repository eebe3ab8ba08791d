// Labels, annotations and times of an image.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_string_map_entry.h"

namespace workload_models {

// Joins two string maps, which carry no flag in Fields, with two times whose rows are marked
// oa::kReadOnly.
struct V1ImageMetadata {
  std::optional<V1StringMapEntry> Annotations{};
  // The optional lets a record without a creation time be told from one with a default time; the
  // dates in V1ImageDeprecation have no such absent state.
  std::optional<oa::DateTime> CreatedAt{};
  std::optional<V1StringMapEntry> Labels{};
  std::optional<oa::DateTime> UpdatedAt{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ImageMetadata",
                                 {
                                     {"annotations", &V1ImageMetadata::Annotations},
                                     {"createdAt", &V1ImageMetadata::CreatedAt, oa::kReadOnly},
                                     {"labels", &V1ImageMetadata::Labels},
                                     {"updatedAt", &V1ImageMetadata::UpdatedAt, oa::kReadOnly},
                                 });
    return table;
  }
  bool operator==(const V1ImageMetadata&) const = default;
};

}  // namespace workload_models
