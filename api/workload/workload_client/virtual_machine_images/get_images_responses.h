// The operation GetImages and its answers: 200 with a V1GetImagesResponse; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/get_images_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_images_response.h"

namespace workload_client::virtual_machine_images {

// Differs from GetImagesForFamily in having no ImageFamily, so one call ranges over the families
// of the stack. The paging fields come from the PagedParams base of GetImagesParams.
struct GetImagesOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetImages";
  static constexpr std::string_view kMethod = "GET";
  // StackID is the one value that goes into the path, for example /workload/v1/stacks/s1/images.
  // The other table entries, deprecated and page_request, have no placeholder here.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/images";
  using Params = GetImagesParams;
  using Payload = workload_models::V1GetImagesResponse;
};

using GetImagesReader = common_client::Reader<GetImagesOperation>;
using GetImagesOK = common_client::OK<GetImagesOperation>;
using GetImagesUnauthorized = common_client::Unauthorized<GetImagesOperation>;
using GetImagesInternalServerError = common_client::InternalServerError<GetImagesOperation>;
using GetImagesDefault = common_client::Default<GetImagesOperation>;

}  // namespace workload_client::virtual_machine_images
