#include "api/workload/workload_client/virtual_machine_images/virtual_machine_images_client.h"

#include <utility>

namespace workload_client::virtual_machine_images {

sdk::Result<CreateImageOK> Client::CreateImage(std::optional<CreateImageParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) {
  return Call<CreateImageOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<DeleteImageNoContent> Client::DeleteImage(std::optional<DeleteImageParams> params,
                                                      common_client::AuthInfoWriter auth_info,
                                                      const common_client::ClientOptions& options) {
  return Call<DeleteImageOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<DeleteImagesForFamilyNoContent> Client::DeleteImagesForFamily(
    std::optional<DeleteImagesForFamilyParams> params, common_client::AuthInfoWriter auth_info,
    const common_client::ClientOptions& options) {
  return Call<DeleteImagesForFamilyOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetImageOK> Client::GetImage(std::optional<GetImageParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) {
  return Call<GetImageOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetImagesOK> Client::GetImages(std::optional<GetImagesParams> params,
                                           common_client::AuthInfoWriter auth_info,
                                           const common_client::ClientOptions& options) {
  return Call<GetImagesOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetImagesForFamilyOK> Client::GetImagesForFamily(std::optional<GetImagesForFamilyParams> params,
                                                             common_client::AuthInfoWriter auth_info,
                                                             const common_client::ClientOptions& options) {
  return Call<GetImagesForFamilyOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<UpdateImageOK> Client::UpdateImage(std::optional<UpdateImageParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) {
  return Call<UpdateImageOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<UpdateImageDeprecationOK> Client::UpdateImageDeprecation(
    std::optional<UpdateImageDeprecationParams> params, common_client::AuthInfoWriter auth_info,
    const common_client::ClientOptions& options) {
  return Call<UpdateImageDeprecationOperation>(std::move(params), std::move(auth_info), options);
}

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::virtual_machine_images
