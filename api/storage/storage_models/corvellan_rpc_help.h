// A detail: a list of help links.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"

namespace storage_models {

using CorvellanRPCHelp = status_family::Help<Api>;

}  // namespace storage_models
