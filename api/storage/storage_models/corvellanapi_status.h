// The object storage API's error status, the payload of its error answers: a gRPC-style code, a message and
// typed details read by their "@type" (corvellan_rpc_*.h name the detail kinds).
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {
using CorvellanapiStatus = status_family::Status<Api>;
}  // namespace storage_models

// Compiled once, in corvellanapi_status.cpp.
extern template class status_family::Status<storage_models::Api>;
extern template class status_family::Detail<storage_models::Api>;
