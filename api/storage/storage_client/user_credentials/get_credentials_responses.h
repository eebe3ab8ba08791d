// The operation GetCredentials and its answers: 200 with a StorageGetCredentialsResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_client/user_credentials/get_credentials_parameters.h"
#include "api/storage/storage_models/storage_get_credentials_response.h"

namespace storage_client::user_credentials {

// Describes the listing call. Its Params have the same two fields as those of
// GenerateCredentialsOperation yet are a different type, and its Payload is a response type of its
// own.
struct GetCredentialsOperation : StorageOperation {
  static constexpr std::string_view kID = "GetCredentials";
  static constexpr std::string_view kMethod = "GET";
  // The path stops at the collection, with no access key, since it covers all of one user's
  // credentials. StackID "s1" and UserID "u2" give /storage/v1/stacks/s1/users/u2/credentials.
  static constexpr std::string_view kPathPattern =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials";
  using Params = GetCredentialsParams;
  using Payload = storage_models::StorageGetCredentialsResponse;
};

using GetCredentialsReader = common_client::Reader<GetCredentialsOperation>;
using GetCredentialsOK = common_client::OK<GetCredentialsOperation>;
using GetCredentialsUnauthorized = common_client::Unauthorized<GetCredentialsOperation>;
using GetCredentialsInternalServerError = common_client::InternalServerError<GetCredentialsOperation>;
using GetCredentialsDefault = common_client::Default<GetCredentialsOperation>;

}  // namespace storage_client::user_credentials
