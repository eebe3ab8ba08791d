// A detail: a message with its locale.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCLocalizedMessage = status_family::LocalizedMessage<Api>;

}  // namespace ipam_models
