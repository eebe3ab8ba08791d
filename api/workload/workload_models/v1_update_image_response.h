// Answer of the image update operation.
#pragma once

#include "api/workload/workload_models/image_envelope.h"

namespace workload_models {

using V1UpdateImageResponse = ImageEnvelope<"V1UpdateImageResponse">;

}  // namespace workload_models
