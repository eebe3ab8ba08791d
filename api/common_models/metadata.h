// The metadata shape of API objects with a resource name (V1Metadata of the workload API, Metav1Metadata of
// the networking API's allocations): labels, annotations, version and the platform's read-only timestamps.
// `MapFlags` are the field flags of the labels and annotations.
#pragma once

#include <optional>
#include <string>

#include "api/common_models/record_name.h"
#include "sdk/openapi/model.h"

namespace common_models {

template <RecordName Name, class StringMap, unsigned MapFlags = 0>
struct Metadata {
  std::optional<StringMap> Annotations{};
  std::optional<sdk::openapi::DateTime> CreatedAt{};
  std::optional<sdk::openapi::DateTime> DeleteRequestedAt{};
  std::optional<StringMap> Labels{};
  std::string ResourceName{};
  std::optional<sdk::openapi::DateTime> UpdatedAt{};
  std::string Version{};

  static const sdk::openapi::Table& Fields() {
    using sdk::openapi::kReadOnly;
    static const sdk::openapi::Table table(Name.view(),
                                           {
                                               {"annotations", &Metadata::Annotations, MapFlags},
                                               {"createdAt", &Metadata::CreatedAt, kReadOnly},
                                               {"deleteRequestedAt", &Metadata::DeleteRequestedAt, kReadOnly},
                                               {"labels", &Metadata::Labels, MapFlags},
                                               {"resourceName", &Metadata::ResourceName},
                                               {"updatedAt", &Metadata::UpdatedAt, kReadOnly},
                                               {"version", &Metadata::Version},
                                           });
    return table;
  }
  bool operator==(const Metadata&) const = default;
};

}  // namespace common_models
