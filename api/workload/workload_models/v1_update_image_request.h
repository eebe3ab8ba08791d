// Body of the image update operation.
#pragma once

#include "api/workload/workload_models/image_envelope.h"

namespace workload_models {

using V1UpdateImageRequest = ImageEnvelope<"V1UpdateImageRequest">;

}  // namespace workload_models
