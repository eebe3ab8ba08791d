// Answer of the image create operation.
#pragma once

#include "api/workload/workload_models/image_envelope.h"

namespace workload_models {

using V1CreateImageResponse = ImageEnvelope<"V1CreateImageResponse">;

}  // namespace workload_models
