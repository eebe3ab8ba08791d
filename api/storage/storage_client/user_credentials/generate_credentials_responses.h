// The operation GenerateCredentials and its answers: 200 with a StorageGenerateCredentialsResponse; 401, 500
// and every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/storage/storage_client/storage_operation.h"
#include "api/storage/storage_client/user_credentials/generate_credentials_parameters.h"
#include "api/storage/storage_models/storage_generate_credentials_response.h"

namespace storage_client::user_credentials {

// Links the request to the answer that carries the new credential. Its Params are an instance of
// the UserParams template, as are those of GetCredentialsOperation, but the name given as template
// argument makes them a separate type, so one cannot be passed for the other.
struct GenerateCredentialsOperation : StorageOperation {
  static constexpr std::string_view kID = "GenerateCredentials";
  static constexpr std::string_view kMethod = "POST";
  // The closing generate segment sets this path apart from the listing path. StackID "s1" and
  // UserID "u2" give /storage/v1/stacks/s1/users/u2/credentials/generate.
  static constexpr std::string_view kPathPattern =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/generate";
  using Params = GenerateCredentialsParams;
  using Payload = storage_models::StorageGenerateCredentialsResponse;
};

using GenerateCredentialsReader = common_client::Reader<GenerateCredentialsOperation>;
using GenerateCredentialsOK = common_client::OK<GenerateCredentialsOperation>;
using GenerateCredentialsUnauthorized = common_client::Unauthorized<GenerateCredentialsOperation>;
using GenerateCredentialsInternalServerError =
    common_client::InternalServerError<GenerateCredentialsOperation>;
using GenerateCredentialsDefault = common_client::Default<GenerateCredentialsOperation>;

}  // namespace storage_client::user_credentials
