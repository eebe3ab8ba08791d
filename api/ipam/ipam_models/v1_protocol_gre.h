// The GRE protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolGre = EmptyProtocol<"V1ProtocolGre">;

}  // namespace ipam_models
