// Parameters of UpdateImage, which updates an image.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_update_image_request.h"

namespace workload_client::virtual_machine_images {

struct UpdateImageParams : common_client::Params<UpdateImageParams> {
  std::optional<workload_models::V1UpdateImageRequest> Body;
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateImageParams>& Table() {
    static const common_client::ParamTable<UpdateImageParams> table{
        {common_client::kBody, &UpdateImageParams::Body},
        {"image_family", &UpdateImageParams::ImageFamily},
        {"image_tag", &UpdateImageParams::ImageTag},
        {"stack_id", &UpdateImageParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateImageParams NewUpdateImageParams() { return UpdateImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
