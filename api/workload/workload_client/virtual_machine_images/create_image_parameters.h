// Parameters of CreateImage, which creates an image.
#pragma once

#include "api/workload/workload_client/virtual_machine_images/image_body_params.h"
#include "api/workload/workload_models/v1_create_image_request.h"

namespace workload_client::virtual_machine_images {

using CreateImageParams = ImageBodyParams<"CreateImageParams", workload_models::V1CreateImageRequest>;

// The runtime's default timeout of 30 seconds and nothing else.
inline CreateImageParams NewCreateImageParams() { return CreateImageParams::New(); }

}  // namespace workload_client::virtual_machine_images
