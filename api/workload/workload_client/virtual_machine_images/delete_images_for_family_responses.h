// The operation DeleteImagesForFamily and its answers: 204 without a body; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/virtual_machine_images/delete_images_for_family_parameters.h"
#include "api/workload/workload_client/workload_operation.h"

namespace workload_client::virtual_machine_images {

// The params record has no ImageTag, so a caller cannot narrow this call to one image; DeleteImage
// is the operation for that. Payload is void, matching the NoContent alias below.
struct DeleteImagesForFamilyOperation : WorkloadOperation {
  static constexpr std::string_view kID = "DeleteImagesForFamily";
  // GetImagesForFamily uses the same path with GET, so only the method separates listing a family
  // from deleting it.
  static constexpr std::string_view kMethod = "DELETE";
  // The pattern ends at the family: StackID "s1" and ImageFamily "web" give
  // /workload/v1/stacks/s1/images/web.
  static constexpr std::string_view kPathPattern = "/workload/v1/stacks/{stack_id}/images/{image_family}";
  using Params = DeleteImagesForFamilyParams;
  using Payload = void;
};

using DeleteImagesForFamilyReader = common_client::Reader<DeleteImagesForFamilyOperation>;
using DeleteImagesForFamilyNoContent = common_client::NoContent<DeleteImagesForFamilyOperation>;
using DeleteImagesForFamilyUnauthorized = common_client::Unauthorized<DeleteImagesForFamilyOperation>;
using DeleteImagesForFamilyInternalServerError =
    common_client::InternalServerError<DeleteImagesForFamilyOperation>;
using DeleteImagesForFamilyDefault = common_client::Default<DeleteImagesForFamilyOperation>;

}  // namespace workload_client::virtual_machine_images
