// A detail: a message with its locale.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCLocalizedMessage = status_family::LocalizedMessage<Api>;

}  // namespace workload_models
