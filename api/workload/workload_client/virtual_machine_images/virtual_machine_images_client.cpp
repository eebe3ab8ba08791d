/*
 * Binds the image operations to the shared client runtime and hands the result out through New as
 * a ClientService.
 */
#include "api/workload/workload_client/virtual_machine_images/virtual_machine_images_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::virtual_machine_images {

// The inherited constructors are what New calls. SetTransport is not listed here, so the base must
// supply it for Client to be instantiable.
class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  // An operation added to ClientService needs its line here too.
  COMMON_CLIENT_OPERATION(CreateImage)
  COMMON_CLIENT_OPERATION(DeleteImage)
  COMMON_CLIENT_OPERATION(DeleteImagesForFamily)
  COMMON_CLIENT_OPERATION(GetImage)
  COMMON_CLIENT_OPERATION(GetImages)
  COMMON_CLIENT_OPERATION(GetImagesForFamily)
  COMMON_CLIENT_OPERATION(UpdateImage)
  COMMON_CLIENT_OPERATION(UpdateImageDeprecation)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::virtual_machine_images
