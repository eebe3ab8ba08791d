// The IPv6 extension header protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolIp6Extfh = EmptyProtocol<"V1ProtocolIp6Extfh">;

}  // namespace ipam_models
