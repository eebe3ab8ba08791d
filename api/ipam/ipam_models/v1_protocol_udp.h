// The UDP protocol of a network policy rule, with its ports.
#pragma once

#include "api/ipam/ipam_models/protocol_ports.h"

namespace ipam_models {

using V1ProtocolUDP = ProtocolPorts<"V1ProtocolUDP">;

}  // namespace ipam_models
