// Answer of the credential generation operation: a new access key and its secret key. No other answer of the
// API carries a secret key; "secretKey" is on the one masking list, so renderings and logs never show it.
#pragma once

#include <string>

#include "api/storage/storage_models/api.h"

namespace storage_models {

struct StorageGenerateCredentialsResponse {
  std::string AccessKey{};
  std::string SecretKey{};

  static const oa::Table& Fields() {
    static const oa::Table table("StorageGenerateCredentialsResponse",
                                 {
                                     {"accessKey", &StorageGenerateCredentialsResponse::AccessKey},
                                     {"secretKey", &StorageGenerateCredentialsResponse::SecretKey},
                                 });
    return table;
  }
  bool operator==(const StorageGenerateCredentialsResponse&) const = default;
};

}  // namespace storage_models
