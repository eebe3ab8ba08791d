// A detail: a list of help links.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"
#include "api/ipam/ipam_models/corvellan_rpc_help_link.h"

namespace ipam_models {

using CorvellanRPCHelp = status_family::Help<Api>;

}  // namespace ipam_models
