// The networking API's error status, the payload of its error answers: a gRPC-style code, a message and typed
// details read by their "@type" (corvellan_rpc_*.h name the detail kinds).
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {
using APIStatus = status_family::Status<Api>;
}  // namespace ipam_models

// Compiled once, in api_status.cpp.
extern template class status_family::Status<ipam_models::Api>;
extern template class status_family::Detail<ipam_models::Api>;
