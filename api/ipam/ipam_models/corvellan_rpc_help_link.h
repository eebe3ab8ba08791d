// One help link.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCHelpLink = status_family::HelpLink<Api>;

}  // namespace ipam_models
