// The operation CreateImage and its answers: 200 with a V1CreateImageResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/create_image_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_create_image_response.h"

namespace workload_client::virtual_machine_images {

// Describes the call at compile time: it holds no data of its own, and the Reader and answer
// aliases below take it as their template argument. The error type Status comes from the
// WorkloadOperation base.
struct CreateImageOperation : WorkloadOperation {
  static constexpr std::string_view kID = "CreateImage";
  static constexpr std::string_view kMethod = "POST";
  // The names in braces match entries in ImageBodyParams::Table, so a rename has to happen in
  // both. With StackID "s1", ImageFamily "web" and ImageTag "v2" the path reads
  // /workload/v1/stacks/s1/images/web/v2. The body entry has no placeholder.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}";
  using Params = CreateImageParams;
  using Payload = workload_models::V1CreateImageResponse;
};

using CreateImageReader = common_client::Reader<CreateImageOperation>;
using CreateImageOK = common_client::OK<CreateImageOperation>;
using CreateImageUnauthorized = common_client::Unauthorized<CreateImageOperation>;
using CreateImageInternalServerError = common_client::InternalServerError<CreateImageOperation>;
using CreateImageDefault = common_client::Default<CreateImageOperation>;

}  // namespace workload_client::virtual_machine_images
