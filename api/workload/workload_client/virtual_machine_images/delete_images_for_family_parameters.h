// Parameters of DeleteImagesForFamily, which deletes every image of a family.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::virtual_machine_images {

struct DeleteImagesForFamilyParams : common_client::Params<DeleteImagesForFamilyParams> {
  std::string ImageFamily;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<DeleteImagesForFamilyParams>& Table() {
    static const common_client::ParamTable<DeleteImagesForFamilyParams> table{
        {"image_family", &DeleteImagesForFamilyParams::ImageFamily},
        {"stack_id", &DeleteImagesForFamilyParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteImagesForFamilyParams NewDeleteImagesForFamilyParams() {
  return DeleteImagesForFamilyParams::New();
}

}  // namespace workload_client::virtual_machine_images
