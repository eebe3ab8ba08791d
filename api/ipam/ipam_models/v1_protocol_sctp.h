// The SCTP protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolSctp = EmptyProtocol<"V1ProtocolSctp">;

}  // namespace ipam_models
