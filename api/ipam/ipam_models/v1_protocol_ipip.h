// The IP in IP protocol of a network policy rule.
#pragma once

#include "api/ipam/ipam_models/empty_protocol.h"

namespace ipam_models {

using V1ProtocolIpip = EmptyProtocol<"V1ProtocolIpip">;

}  // namespace ipam_models
