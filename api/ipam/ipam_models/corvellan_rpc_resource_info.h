// A detail: the resource concerned.
#pragma once

#include "api/ipam/ipam_models/api_status_detail.h"

namespace ipam_models {

using CorvellanRPCResourceInfo = status_family::ResourceInfo<Api>;

}  // namespace ipam_models
