/*
 * Implements the user credentials group. Each override forwards its arguments to the base's Call,
 * and the operation type given as template argument decides the verb, path and answer. New returns
 * the Client as a ClientService, so callers depend on the interface alone.
 */
#include "api/storage/storage_client/user_credentials/user_credentials_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace storage_client::user_credentials {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  // Success is a NoContent answer here, unlike the OK of the two methods below, because the
  // operation has no payload.
  sdk::Result<DeleteCredentialNoContent> DeleteCredential(
      std::optional<DeleteCredentialParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    // The parameters and the auth writer are taken by value and moved on; the options stay the
    // caller's and are passed by reference.
    return Call<DeleteCredentialOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GenerateCredentialsOK> GenerateCredentials(
      std::optional<GenerateCredentialsParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<GenerateCredentialsOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetCredentialsOK> GetCredentials(std::optional<GetCredentialsParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) override {
    return Call<GetCredentialsOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace storage_client::user_credentials
