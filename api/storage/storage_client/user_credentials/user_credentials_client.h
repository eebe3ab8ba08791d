// The user_credentials group of the object storage API client: the object storage credentials of a storage
// user.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/storage/storage_client/user_credentials/delete_credential_responses.h"
#include "api/storage/storage_client/user_credentials/generate_credentials_responses.h"
#include "api/storage/storage_client/user_credentials/get_credentials_responses.h"

namespace storage_client::user_credentials {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(DeleteCredential)
  COMMON_CLIENT_SLOT(GenerateCredentials)
  COMMON_CLIENT_SLOT(GetCredentials)
  virtual void SetTransport(common_client::Transport transport) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace storage_client::user_credentials
