// Parameters of GetImage, which reads one image.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::virtual_machine_images {

struct GetImageParams : common_client::Params<GetImageParams> {
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  // The documented defaults; only SetDefaults applies them.
  static GetImageParams Defaults() {
    GetImageParams record;
    record.ImageTag = "default";
    return record;
  }

  static const common_client::ParamTable<GetImageParams>& Table() {
    static const common_client::ParamTable<GetImageParams> table{
        {"image_family", &GetImageParams::ImageFamily},
        {"image_tag", &GetImageParams::ImageTag},
        {"stack_id", &GetImageParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetImageParams NewGetImageParams() { return GetImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
