// A detail: the request was malformed; names the offending fields.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"
#include "api/workload/workload_models/corvellan_rpc_bad_request_field_violation.h"

namespace workload_models {

using CorvellanRPCBadRequest = status_family::BadRequest<Api>;

}  // namespace workload_models
