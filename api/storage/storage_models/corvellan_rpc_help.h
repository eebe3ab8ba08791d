// A detail: a list of help links.
#pragma once

#include "api/storage/storage_models/api_status_detail.h"
#include "api/storage/storage_models/corvellan_rpc_help_link.h"

namespace storage_models {

using CorvellanRPCHelp = status_family::Help<Api>;

}  // namespace storage_models
