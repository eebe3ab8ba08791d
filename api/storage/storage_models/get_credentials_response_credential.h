// One credential of a storage user, named by its access key; a listed credential carries no secret.
#pragma once

#include <string>

#include "api/storage/storage_models/api.h"

namespace storage_models {

struct GetCredentialsResponseCredential {
  std::string AccessKey{};

  static const oa::Table& Fields() {
    static const oa::Table table("GetCredentialsResponseCredential",
                                 {
                                     {"accessKey", &GetCredentialsResponseCredential::AccessKey},
                                 });
    return table;
  }
  bool operator==(const GetCredentialsResponseCredential&) const = default;
};

}  // namespace storage_models
