// A detail: a list of help links.
#pragma once

#include "api/workload/workload_models/api_status_detail.h"
#include "api/workload/workload_models/corvellan_rpc_help_link.h"

namespace workload_models {

using CorvellanRPCHelp = status_family::Help<Api>;

}  // namespace workload_models
