// The virtual_machine_images group of the workload API client: the virtual machine images of a stack.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/workload/workload_client/virtual_machine_images/create_image_responses.h"
#include "api/workload/workload_client/virtual_machine_images/delete_image_responses.h"
#include "api/workload/workload_client/virtual_machine_images/delete_images_for_family_responses.h"
#include "api/workload/workload_client/virtual_machine_images/get_image_responses.h"
#include "api/workload/workload_client/virtual_machine_images/get_images_for_family_responses.h"
#include "api/workload/workload_client/virtual_machine_images/get_images_responses.h"
#include "api/workload/workload_client/virtual_machine_images/update_image_deprecation_responses.h"
#include "api/workload/workload_client/virtual_machine_images/update_image_responses.h"

namespace workload_client::virtual_machine_images {

using ClientOption = common_client::ClientOption;

// The group's operations. Its one implementation is the Client that New makes; tests may substitute
// their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  virtual sdk::Result<CreateImageOK> CreateImage(std::optional<CreateImageParams> params = std::nullopt,
                                                 common_client::AuthInfoWriter auth_info = nullptr,
                                                 const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<DeleteImageNoContent> DeleteImage(
      std::optional<DeleteImageParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<DeleteImagesForFamilyNoContent> DeleteImagesForFamily(
      std::optional<DeleteImagesForFamilyParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetImageOK> GetImage(std::optional<GetImageParams> params = std::nullopt,
                                           common_client::AuthInfoWriter auth_info = nullptr,
                                           const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetImagesOK> GetImages(std::optional<GetImagesParams> params = std::nullopt,
                                             common_client::AuthInfoWriter auth_info = nullptr,
                                             const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetImagesForFamilyOK> GetImagesForFamily(
      std::optional<GetImagesForFamilyParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual void SetTransport(common_client::Transport transport) = 0;
  virtual sdk::Result<UpdateImageOK> UpdateImage(std::optional<UpdateImageParams> params = std::nullopt,
                                                 common_client::AuthInfoWriter auth_info = nullptr,
                                                 const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<UpdateImageDeprecationOK> UpdateImageDeprecation(
      std::optional<UpdateImageDeprecationParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::virtual_machine_images
