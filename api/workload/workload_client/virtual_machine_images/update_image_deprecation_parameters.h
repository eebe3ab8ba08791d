// Parameters of UpdateImageDeprecation, which sets the deprecation dates of an image.
#pragma once

#include "api/workload/workload_client/virtual_machine_images/image_body_params.h"
#include "api/workload/workload_models/v1_image_deprecation.h"

namespace workload_client::virtual_machine_images {

using UpdateImageDeprecationParams =
    ImageBodyParams<"UpdateImageDeprecationParams", workload_models::V1ImageDeprecation>;

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateImageDeprecationParams NewUpdateImageDeprecationParams() {
  return UpdateImageDeprecationParams::New();
}

}  // namespace workload_client::virtual_machine_images
