// The operation UpdateImageDeprecation and its answers: 200 with a V1UpdateImageDeprecationResponse; 401, 500
// and every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/update_image_deprecation_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_update_image_deprecation_response.h"

namespace workload_client::virtual_machine_images {

// Shares the ImageBodyParams template with CreateImage and UpdateImage, but the name literal and
// the V1ImageDeprecation body make its params a type of their own, so the records cannot be mixed
// up at a call.
struct UpdateImageDeprecationOperation : WorkloadOperation {
  static constexpr std::string_view kID = "UpdateImageDeprecation";
  // PUT is idempotent in HTTP, so sending the same deprecation twice is meant to leave the same
  // state as sending it once.
  static constexpr std::string_view kMethod = "PUT";
  // The closing /deprecation segment sets this apart from the path of the image itself: "s1",
  // "web" and "v2" give /workload/v1/stacks/s1/images/web/v2/deprecation.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}/deprecation";
  using Params = UpdateImageDeprecationParams;
  using Payload = workload_models::V1UpdateImageDeprecationResponse;
};

using UpdateImageDeprecationReader = common_client::Reader<UpdateImageDeprecationOperation>;
using UpdateImageDeprecationOK = common_client::OK<UpdateImageDeprecationOperation>;
using UpdateImageDeprecationUnauthorized = common_client::Unauthorized<UpdateImageDeprecationOperation>;
using UpdateImageDeprecationInternalServerError =
    common_client::InternalServerError<UpdateImageDeprecationOperation>;
using UpdateImageDeprecationDefault = common_client::Default<UpdateImageDeprecationOperation>;

}  // namespace workload_client::virtual_machine_images
