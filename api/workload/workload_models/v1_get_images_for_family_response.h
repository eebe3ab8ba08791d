// One page of the images of one family.
#pragma once

#include "api/workload/workload_models/page.h"
#include "api/workload/workload_models/v1_image.h"

namespace workload_models {

using V1GetImagesForFamilyResponse = Page<"V1GetImagesForFamilyResponse", V1Image>;

}  // namespace workload_models
