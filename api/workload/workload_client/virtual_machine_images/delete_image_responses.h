// The operation DeleteImage and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/delete_image_parameters.h"
#include "api/workload/workload_client/workload_operation.h"

namespace workload_client::virtual_machine_images {

// Payload is void because success carries no body, which is why the aliases below pair it with
// NoContent and define no OK answer.
struct DeleteImageOperation : WorkloadOperation {
  static constexpr std::string_view kID = "DeleteImage";
  // The path is the same as for CreateImage, GetImage and UpdateImage, so the method alone makes
  // this a deletion.
  static constexpr std::string_view kMethod = "DELETE";
  // Each placeholder has an entry of the same name in DeleteImageParams::Table; the order differs,
  // as the table is sorted by name.
  static constexpr std::string_view kPathPattern =
      "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}";
  using Params = DeleteImageParams;
  using Payload = void;
};

using DeleteImageReader = common_client::Reader<DeleteImageOperation>;
using DeleteImageNoContent = common_client::NoContent<DeleteImageOperation>;
using DeleteImageUnauthorized = common_client::Unauthorized<DeleteImageOperation>;
using DeleteImageInternalServerError = common_client::InternalServerError<DeleteImageOperation>;
using DeleteImageDefault = common_client::Default<DeleteImageOperation>;

}  // namespace workload_client::virtual_machine_images
