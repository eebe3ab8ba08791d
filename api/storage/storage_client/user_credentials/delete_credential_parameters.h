// Parameters of DeleteCredential, which deletes one credential of a storage user, named by its access key.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace storage_client::user_credentials {

struct DeleteCredentialParams : common_client::Params<DeleteCredentialParams> {
  std::string AccessKey;
  std::string StackID;
  std::string UserID;

  COMMON_CLIENT_ACCESSORS(AccessKey)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(UserID)

  static const common_client::ParamTable<DeleteCredentialParams>& Table() {
    static const common_client::ParamTable<DeleteCredentialParams> table{
        {"access_key", &DeleteCredentialParams::AccessKey},
        {"stack_id", &DeleteCredentialParams::StackID},
        {"user_id", &DeleteCredentialParams::UserID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline DeleteCredentialParams NewDeleteCredentialParams() { return DeleteCredentialParams::New(); }

}  // namespace storage_client::user_credentials
