// The AH protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolAh = EmptyProtocol<"V1ProtocolAh">;

}  // namespace ipam_models
