// A detail: the request was malformed; names the offending fields.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"
#include "api/storage/storage_models/corvellan_rpc_bad_request_field_violation.h"

namespace storage_models {

using CorvellanRPCBadRequest = status_family::BadRequest<Api>;

}  // namespace storage_models
