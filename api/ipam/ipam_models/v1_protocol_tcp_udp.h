// The TCP and UDP protocol of a network policy rule, with its ports.
#pragma once

#include "api/ipam/ipam_models/protocol_ports.h"

namespace ipam_models {

using V1ProtocolTCPUDP = ProtocolPorts<"V1ProtocolTCPUDP">;

}  // namespace ipam_models
