// Parameters of CreateImage, which creates an image.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/workload/workload_models/v1_create_image_request.h"

namespace workload_client::virtual_machine_images {

struct CreateImageParams : common_client::Params<CreateImageParams> {
  std::optional<workload_models::V1CreateImageRequest> Body;
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<CreateImageParams>& Table() {
    static const common_client::ParamTable<CreateImageParams> table{
        {common_client::kBody, &CreateImageParams::Body},
        {"image_family", &CreateImageParams::ImageFamily},
        {"image_tag", &CreateImageParams::ImageTag},
        {"stack_id", &CreateImageParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateImageParams NewCreateImageParams() { return CreateImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
