// The parameters of the operations that address one storage user's credentials as a whole: the stack and the
// user. Each operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace storage_client {

template <common_models::RecordName Name>
struct UserParams : common_client::Params<UserParams<Name>> {
  using Record = UserParams;

  std::string StackID;
  std::string UserID;

  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(UserID)

  static const common_client::ParamTable<UserParams>& Table() {
    static const common_client::ParamTable<UserParams> table{
        {"stack_id", &UserParams::StackID},
        {"user_id", &UserParams::UserID},
    };
    return table;
  }
};

}  // namespace storage_client
