// The ICMP protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolIcmp = EmptyProtocol<"V1ProtocolIcmp">;

}  // namespace ipam_models
