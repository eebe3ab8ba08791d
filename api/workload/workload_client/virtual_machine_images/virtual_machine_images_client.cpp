#include "api/workload/workload_client/virtual_machine_images/virtual_machine_images_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::virtual_machine_images {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<CreateImageOK> CreateImage(std::optional<CreateImageParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override {
    return Call<CreateImageOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<DeleteImageNoContent> DeleteImage(std::optional<DeleteImageParams> params,
                                                common_client::AuthInfoWriter auth_info,
                                                const common_client::ClientOptions& options) override {
    return Call<DeleteImageOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<DeleteImagesForFamilyNoContent> DeleteImagesForFamily(
      std::optional<DeleteImagesForFamilyParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<DeleteImagesForFamilyOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetImageOK> GetImage(std::optional<GetImageParams> params,
                                   common_client::AuthInfoWriter auth_info,
                                   const common_client::ClientOptions& options) override {
    return Call<GetImageOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetImagesOK> GetImages(std::optional<GetImagesParams> params,
                                     common_client::AuthInfoWriter auth_info,
                                     const common_client::ClientOptions& options) override {
    return Call<GetImagesOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetImagesForFamilyOK> GetImagesForFamily(std::optional<GetImagesForFamilyParams> params,
                                                       common_client::AuthInfoWriter auth_info,
                                                       const common_client::ClientOptions& options) override {
    return Call<GetImagesForFamilyOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<UpdateImageOK> UpdateImage(std::optional<UpdateImageParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override {
    return Call<UpdateImageOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<UpdateImageDeprecationOK> UpdateImageDeprecation(
      std::optional<UpdateImageDeprecationParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<UpdateImageDeprecationOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::virtual_machine_images
