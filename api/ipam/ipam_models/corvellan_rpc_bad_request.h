// A detail: the request was malformed; names the offending fields.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"
#include "api/ipam/ipam_models/corvellan_rpc_bad_request_field_violation.h"

namespace ipam_models {

using CorvellanRPCBadRequest = status_family::BadRequest<Api>;

}  // namespace ipam_models
