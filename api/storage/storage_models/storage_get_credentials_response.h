// Answer of the credential list operation: a storage user's credentials.
#pragma once

#include "api/storage/storage_models/get_credentials_response_credential.h"

namespace storage_models {

// Pairs the list of credentials with a field table that ties the name "credentials" to its member,
// so code that works from tables can handle this record without knowing its type.
struct StorageGetCredentialsResponse {
  oa::List<GetCredentialsResponseCredential> Credentials{};

  static const oa::Table& Fields() {
    // Built once, on the first call; later calls return a reference to the same table.
    static const oa::Table table("StorageGetCredentialsResponse",
                                 {
                                     {"credentials", &StorageGetCredentialsResponse::Credentials},
                                 });
    return table;
  }
  bool operator==(const StorageGetCredentialsResponse&) const = default;
};

}  // namespace storage_models
