// One help link.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCHelpLink = status_family::HelpLink<Api>;

}  // namespace storage_models
