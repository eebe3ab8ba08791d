// One page of a stack's images.
#pragma once

#include "api/workload/workload_models/page.h"
#include "api/workload/workload_models/v1_image.h"

namespace workload_models {

using V1GetImagesResponse = Page<"V1GetImagesResponse", V1Image>;

}  // namespace workload_models
