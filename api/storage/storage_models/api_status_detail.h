// The detail interface of the object storage API's error status (one detail of any kind, told apart by
// "@type") and its base detail, which carries no data.
#pragma once

#include "api/common_models/status_family.h"
#include "api/storage/storage_models/api.h"

namespace storage_models {

using APIStatusDetail = status_family::Detail<Api>;
using apiStatusDetail = status_family::BaseDetail<Api>;

}  // namespace storage_models
