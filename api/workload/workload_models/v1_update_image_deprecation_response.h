// Answer of the image deprecation update operation.
#pragma once

#include "api/workload/workload_models/image_envelope.h"

namespace workload_models {

using V1UpdateImageDeprecationResponse = ImageEnvelope<"V1UpdateImageDeprecationResponse">;

}  // namespace workload_models
