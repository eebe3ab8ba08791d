// The operation UpdateImage and its answers: 200 with a V1UpdateImageResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/update_image_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_update_image_response.h"

namespace workload_client::virtual_machine_images {

// The params have the same fields as those of CreateImage and differ in the body type,
// V1UpdateImageRequest. Body is an optional, so a freshly made record holds none until the caller
// sets it.
struct UpdateImageOperation : WorkloadOperation {
  static constexpr std::string_view kID = "UpdateImage";
  // PATCH is what tells this call from CreateImage, which sends its POST to the same path.
  static constexpr std::string_view kMethod = "PATCH";
  // Family and tag identify the image to update and are filled from the params, separately from
  // the Body entry of the same table.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}";
  using Params = UpdateImageParams;
  using Payload = workload_models::V1UpdateImageResponse;
};

using UpdateImageReader = common_client::Reader<UpdateImageOperation>;
using UpdateImageOK = common_client::OK<UpdateImageOperation>;
using UpdateImageUnauthorized = common_client::Unauthorized<UpdateImageOperation>;
using UpdateImageInternalServerError = common_client::InternalServerError<UpdateImageOperation>;
using UpdateImageDefault = common_client::Default<UpdateImageOperation>;

}  // namespace workload_client::virtual_machine_images
