// Parameters of UpdateImage, which updates an image.
#pragma once

#include "api/workload/workload_client/virtual_machine_images/image_body_params.h"
#include "api/workload/workload_models/v1_update_image_request.h"

namespace workload_client::virtual_machine_images {

using UpdateImageParams = ImageBodyParams<"UpdateImageParams", workload_models::V1UpdateImageRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateImageParams NewUpdateImageParams() { return UpdateImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
