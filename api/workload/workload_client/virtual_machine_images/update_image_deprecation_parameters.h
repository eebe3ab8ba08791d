// Parameters of UpdateImageDeprecation, which sets the deprecation dates of an image.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_image_deprecation.h"

namespace workload_client::virtual_machine_images {

struct UpdateImageDeprecationParams : common_client::Params<UpdateImageDeprecationParams> {
  std::optional<workload_models::V1ImageDeprecation> Body;
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateImageDeprecationParams>& Table() {
    static const common_client::ParamTable<UpdateImageDeprecationParams> table{
        {common_client::kBody, &UpdateImageDeprecationParams::Body},
        {"image_family", &UpdateImageDeprecationParams::ImageFamily},
        {"image_tag", &UpdateImageDeprecationParams::ImageTag},
        {"stack_id", &UpdateImageDeprecationParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateImageDeprecationParams NewUpdateImageDeprecationParams() {
  return UpdateImageDeprecationParams::New();
}

}  // namespace workload_client::virtual_machine_images
