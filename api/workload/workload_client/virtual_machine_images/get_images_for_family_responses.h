// The operation GetImagesForFamily and its answers: 200 with a V1GetImagesForFamilyResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/get_images_for_family_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_images_for_family_response.h"

namespace workload_client::virtual_machine_images {

// Params builds on PagedParams, which supplies the four page_request fields that the params table
// lists beside the record's own. Deprecated is an optional, so leaving it unset differs from
// setting it to false.
struct GetImagesForFamilyOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetImagesForFamily";
  static constexpr std::string_view kMethod = "GET";
  // Only stack_id and image_family have placeholders; deprecated and the page_request entries have
  // to travel outside the path. The pattern equals that of DeleteImagesForFamily, so kMethod must
  // stay GET for this call to remain a read.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/images/{image_family}";
  using Params = GetImagesForFamilyParams;
  using Payload = workload_models::V1GetImagesForFamilyResponse;
};

using GetImagesForFamilyReader = common_client::Reader<GetImagesForFamilyOperation>;
using GetImagesForFamilyOK = common_client::OK<GetImagesForFamilyOperation>;
using GetImagesForFamilyUnauthorized = common_client::Unauthorized<GetImagesForFamilyOperation>;
using GetImagesForFamilyInternalServerError = common_client::InternalServerError<GetImagesForFamilyOperation>;
using GetImagesForFamilyDefault = common_client::Default<GetImagesForFamilyOperation>;

}  // namespace workload_client::virtual_machine_images
