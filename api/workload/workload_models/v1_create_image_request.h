// Body of the image create operation.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_image.h"
#include "api/workload/workload_models/v1_image_source_instance_volume.h"

namespace workload_models {

// Pairs the image to create with the instance volume it is made from, each under its own key. Both
// are optional, so a part left out stays distinct from one that is present with default members.
struct V1CreateImageRequest {
  std::optional<V1Image> Image{};
  std::optional<V1ImageSourceInstanceVolume> InstanceVolumeSource{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1CreateImageRequest",
                                 {
                                     {"image", &V1CreateImageRequest::Image},
                                     {"instanceVolumeSource", &V1CreateImageRequest::InstanceVolumeSource},
                                 });
    return table;
  }
  // Two absent parts compare equal, while an absent part never equals a present one.
  bool operator==(const V1CreateImageRequest&) const = default;
};

}  // namespace workload_models
