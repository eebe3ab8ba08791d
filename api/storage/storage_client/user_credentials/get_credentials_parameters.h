// Parameters of GetCredentials, which lists the credentials of a storage user by access key.
#pragma once

#include "api/storage/storage_client/user_params.h"

namespace storage_client::user_credentials {

using GetCredentialsParams = storage_client::UserParams<"GetCredentialsParams">;

// The runtime's default timeout of 30 seconds and nothing else.
inline GetCredentialsParams NewGetCredentialsParams() { return GetCredentialsParams::New(); }

}  // namespace storage_client::user_credentials
