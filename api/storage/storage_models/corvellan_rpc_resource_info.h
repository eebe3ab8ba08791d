// A detail: the resource concerned.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCResourceInfo = status_family::ResourceInfo<Api>;

}  // namespace storage_models
