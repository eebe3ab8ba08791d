// The detail interface of the networking API's error status (one detail of any kind, told apart by "@type")
// and its base detail, which carries no data.
#pragma once

#include "api/common_models/status_family.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

using APIStatusDetail = status_family::Detail<Api>;
using apiStatusDetail = status_family::BaseDetail<Api>;

}  // namespace ipam_models
