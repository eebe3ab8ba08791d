// The operation DeleteCredential and its answers: 204 without a body; 401, 500 and every other status with
// the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_client/user_credentials/delete_credential_parameters.h"

namespace storage_client::user_credentials {

// Payload is void because success is a 204 without a body. That is why the aliases below name a
// NoContent answer where the sibling operations have an OK. The error answers still carry the
// inherited Status.
struct DeleteCredentialOperation : StorageOperation {
  static constexpr std::string_view kID = "DeleteCredential";
  static constexpr std::string_view kMethod = "DELETE";
  // All three parameters are in the path: StackID "s1", UserID "u2" and AccessKey "k3" give
  // /storage/v1/stacks/s1/users/u2/credentials/k3.
  static constexpr std::string_view kPathPattern =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/{access_key}";
  using Params = DeleteCredentialParams;
  using Payload = void;
};

using DeleteCredentialReader = common_client::Reader<DeleteCredentialOperation>;
using DeleteCredentialNoContent = common_client::NoContent<DeleteCredentialOperation>;
using DeleteCredentialUnauthorized = common_client::Unauthorized<DeleteCredentialOperation>;
using DeleteCredentialInternalServerError = common_client::InternalServerError<DeleteCredentialOperation>;
using DeleteCredentialDefault = common_client::Default<DeleteCredentialOperation>;

}  // namespace storage_client::user_credentials
