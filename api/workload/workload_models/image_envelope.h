// The shape of the image operations' answers and of the update body: one record holding one image. Each
// envelope is a distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/workload/workload_models/v1_image.h"

namespace workload_models {

template <common_models::RecordName Name>
struct ImageEnvelope {
  std::optional<V1Image> Image{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"image", &ImageEnvelope::Image},
                                              });
    return table;
  }
  bool operator==(const ImageEnvelope&) const = default;
};

}  // namespace workload_models
