// A detail: the request was malformed; names the offending fields.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCBadRequest = status_family::BadRequest<Api>;

}  // namespace ipam_models
