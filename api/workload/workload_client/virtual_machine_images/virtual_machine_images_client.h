// The virtual_machine_images group of the workload API client: the virtual machine images of a stack.
#pragma once

#include <memory>

#include "api/common_client/service.h"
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

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateImage)
  COMMON_CLIENT_SLOT(DeleteImage)
  COMMON_CLIENT_SLOT(DeleteImagesForFamily)
  COMMON_CLIENT_SLOT(GetImage)
  COMMON_CLIENT_SLOT(GetImages)
  COMMON_CLIENT_SLOT(GetImagesForFamily)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateImage)
  COMMON_CLIENT_SLOT(UpdateImageDeprecation)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::virtual_machine_images
