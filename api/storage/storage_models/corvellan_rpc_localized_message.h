// A detail: a message with its locale.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCLocalizedMessage = status_family::LocalizedMessage<Api>;

}  // namespace storage_models
