// One virtual machine image.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_image_condition.h"
#include "api/workload/workload_models/v1_image_deprecation.h"
#include "api/workload/workload_models/v1_image_metadata.h"
#include "api/workload/workload_models/v1_image_status.h"

namespace workload_models {

// Holds one image record whose members form two groups, told apart only by the flags in Fields:
// conditions, id, imageSize, stackId and volumeSize are marked oa::kReadOnly, and the other rows
// carry no flag.
struct V1Image {
  oa::List<std::string> Capabilities{};
  oa::List<V1ImageCondition> Conditions{};
  std::optional<V1ImageDeprecation> Deprecation{};
  std::string Description{};
  std::string Family{};
  std::string ID{};
  // Text keeps every digit where a JSON number read as a double is exact only up to 2 to the power
  // 53: 9007199254740993 would turn into 9007199254740992.
  std::string ImageSize{};  // a 64-bit size as decimal text
  oa::List<std::string> Licenses{};
  std::optional<V1ImageMetadata> Metadata{};
  std::string StackID{};
  std::optional<V1ImageStatus> Status{};
  std::string Tag{};
  std::string VolumeSize{};  // a 64-bit size as decimal text

  static const oa::Table& Fields() {
    // The read-only mark belongs to the row and not to the member's type, so C++ code can still
    // assign these members, and a rewritten row must keep its flag.
    static const oa::Table table("V1Image", {
                                                {"capabilities", &V1Image::Capabilities},
                                                {"conditions", &V1Image::Conditions, oa::kReadOnly},
                                                {"deprecation", &V1Image::Deprecation},
                                                {"description", &V1Image::Description},
                                                {"family", &V1Image::Family},
                                                {"id", &V1Image::ID, oa::kReadOnly},
                                                {"imageSize", &V1Image::ImageSize, oa::kReadOnly},
                                                {"licenses", &V1Image::Licenses},
                                                {"metadata", &V1Image::Metadata},
                                                {"stackId", &V1Image::StackID, oa::kReadOnly},
                                                {"status", &V1Image::Status},
                                                {"tag", &V1Image::Tag},
                                                {"volumeSize", &V1Image::VolumeSize, oa::kReadOnly},
                                            });
    return table;
  }
  // Read-only members count as well, so a record without an id differs from the same record once
  // it has one.
  bool operator==(const V1Image&) const = default;
};

}  // namespace workload_models
