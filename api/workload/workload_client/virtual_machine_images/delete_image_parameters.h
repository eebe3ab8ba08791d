// Parameters of DeleteImage, which deletes one image.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::virtual_machine_images {

struct DeleteImageParams : common_client::Params<DeleteImageParams> {
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<DeleteImageParams>& Table() {
    static const common_client::ParamTable<DeleteImageParams> table{
        {"image_family", &DeleteImageParams::ImageFamily},
        {"image_tag", &DeleteImageParams::ImageTag},
        {"stack_id", &DeleteImageParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteImageParams NewDeleteImageParams() { return DeleteImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
