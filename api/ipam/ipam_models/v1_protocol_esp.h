// The ESP protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolEsp = EmptyProtocol<"V1ProtocolEsp">;

}  // namespace ipam_models
