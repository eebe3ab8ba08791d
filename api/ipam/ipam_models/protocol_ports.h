// The shape of the protocols that have ports (TCP, UDP, and the two together): the source and destination
// ports a rule covers, as texts whose form the platform decides. Each is a distinct type named by its record
// name.
#pragma once

#include <string>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct ProtocolPorts {
  oa::List<std::string> DestinationPorts{};
  oa::List<std::string> SourcePorts{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"destinationPorts", &ProtocolPorts::DestinationPorts},
                                                  {"sourcePorts", &ProtocolPorts::SourcePorts},
                                              });
    return table;
  }
  bool operator==(const ProtocolPorts&) const = default;
};

}  // namespace ipam_models
