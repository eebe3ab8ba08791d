// Parameters of GenerateCredentials, which makes a new credential for a storage user; the user is named by
// the path alone, so the request carries no body.
#pragma once

#include "api/storage/storage_client/user_params.h"

namespace storage_client::user_credentials {

using GenerateCredentialsParams = storage_client::UserParams<"GenerateCredentialsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GenerateCredentialsParams NewGenerateCredentialsParams() { return GenerateCredentialsParams::New(); }

}  // namespace storage_client::user_credentials
