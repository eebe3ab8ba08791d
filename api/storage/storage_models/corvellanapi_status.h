// The object storage API's error status, the payload of its error answers: a gRPC-style code, a message and typed
// details read by their "@type".
#pragma once

#include <string_view>

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanapiStatus = status_family::Status<Api>;

// Reads a JSON array of details; null and [] give no list.
inline sdk::Result<status_family::DetailList<Api>> UnmarshalAPIStatusDetailSlice(std::string_view text) {
  return status_family::UnmarshalAPIStatusDetailSlice<Api>(text);
}

}  // namespace storage_models

// Compiled once, in corvellanapi_status.cpp.
extern template class status_family::Status<storage_models::Api>;
extern template class status_family::Detail<storage_models::Api>;
