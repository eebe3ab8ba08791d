// The operation GetImage and its answers: 200 with a V1GetImageResponse; 401, 500 and every other status with
// the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/get_image_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_image_response.h"

namespace workload_client::virtual_machine_images {

// Takes GetImageParams, whose ImageTag starts as an empty string: NewGetImageParams sets only the
// timeout, and the tag "default" arrives through SetDefaults. A caller who wants that tag must
// call SetDefaults or set it.
struct GetImageOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetImage";
  static constexpr std::string_view kMethod = "GET";
  // All three table entries of GetImageParams appear here as placeholders, so the whole request is
  // addressed by the path. Family "web" with tag "default" in stack "s1" ends in
  // /s1/images/web/default.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}";
  using Params = GetImageParams;
  using Payload = workload_models::V1GetImageResponse;
};

using GetImageReader = common_client::Reader<GetImageOperation>;
using GetImageOK = common_client::OK<GetImageOperation>;
using GetImageUnauthorized = common_client::Unauthorized<GetImageOperation>;
using GetImageInternalServerError = common_client::InternalServerError<GetImageOperation>;
using GetImageDefault = common_client::Default<GetImageOperation>;

}  // namespace workload_client::virtual_machine_images
