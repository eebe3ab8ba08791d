// The parameters of the operations that send a body about one image: the body, the image's family and tag and
// the stack. Each operation's record is its own type, told apart by its name and its body.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace workload_client::virtual_machine_images {

template <common_models::RecordName Name, class BodyRecord>
struct ImageBodyParams : common_client::Params<ImageBodyParams<Name, BodyRecord>> {
  using Record = ImageBodyParams;

  std::optional<BodyRecord> Body;
  std::string ImageFamily;
  std::string ImageTag;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(ImageTag)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<ImageBodyParams>& Table() {
    static const common_client::ParamTable<ImageBodyParams> table{
        {common_client::kBody, &ImageBodyParams::Body},
        {"image_family", &ImageBodyParams::ImageFamily},
        {"image_tag", &ImageBodyParams::ImageTag},
        {"stack_id", &ImageBodyParams::StackID},
    };
    return table;
  }
};

}  // namespace workload_client::virtual_machine_images
