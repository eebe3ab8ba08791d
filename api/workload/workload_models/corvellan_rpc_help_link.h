// One help link.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"

namespace workload_models {

using CorvellanRPCHelpLink = status_family::HelpLink<Api>;

}  // namespace workload_models
