// Answer of the image read operation.
#pragma once

#include "api/workload/workload_models/image_envelope.h"

namespace workload_models {

using V1GetImageResponse = ImageEnvelope<"V1GetImageResponse">;

}  // namespace workload_models
