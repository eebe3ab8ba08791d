// The protocols a network policy rule covers: each member present names one of them.
#pragma once

#include <optional>

#include "api/ipam/ipam_models/v1_protocol_ah.h"
#include "api/ipam/ipam_models/v1_protocol_esp.h"
#include "api/ipam/ipam_models/v1_protocol_gre.h"
#include "api/ipam/ipam_models/v1_protocol_icmp.h"
#include "api/ipam/ipam_models/v1_protocol_ip6_extfh.h"
#include "api/ipam/ipam_models/v1_protocol_ipip.h"
#include "api/ipam/ipam_models/v1_protocol_sctp.h"
#include "api/ipam/ipam_models/v1_protocol_tcp.h"
#include "api/ipam/ipam_models/v1_protocol_tcp_udp.h"
#include "api/ipam/ipam_models/v1_protocol_udp.h"

namespace ipam_models {

// Carries the protocol choice of one rule, used by both the inbound and the outbound rule types.
// Every member is optional, and its presence is itself the information: an engaged Ah with nothing
// inside still says something that an absent Ah does not. Each protocol has a type of its own,
// made distinct by its name argument, so one cannot be assigned to another's member by mistake.
// Fields ties the members to their JSON keys.
struct V1Protocols {
  std::optional<V1ProtocolAh> Ah{};
  std::optional<V1ProtocolEsp> Esp{};
  std::optional<V1ProtocolGre> Gre{};
  std::optional<V1ProtocolIcmp> Icmp{};
  std::optional<V1ProtocolIp6Extfh> Ip6extfh{};
  std::optional<V1ProtocolIpip> Ipip{};
  std::optional<V1ProtocolSctp> Sctp{};
  std::optional<V1ProtocolTCP> TCP{};
  std::optional<V1ProtocolTCPUDP> TCPUDP{};
  std::optional<V1ProtocolUDP> UDP{};

  static const oa::Table& Fields() {
    // The keys are spelled out because they don't follow the member names by one rule: TCPUDP goes
    // under "tcpUdp", yet Ip6extfh under "ip6extfh".
    static const oa::Table table("V1Protocols", {
                                                    {"ah", &V1Protocols::Ah},
                                                    {"esp", &V1Protocols::Esp},
                                                    {"gre", &V1Protocols::Gre},
                                                    {"icmp", &V1Protocols::Icmp},
                                                    {"ip6extfh", &V1Protocols::Ip6extfh},
                                                    {"ipip", &V1Protocols::Ipip},
                                                    {"sctp", &V1Protocols::Sctp},
                                                    {"tcp", &V1Protocols::TCP},
                                                    {"tcpUdp", &V1Protocols::TCPUDP},
                                                    {"udp", &V1Protocols::UDP},
                                                });
    return table;
  }
  // Compares presence as well as content: a value with only Ah engaged is unequal to a default
  // one, where all the members are absent.
  bool operator==(const V1Protocols&) const = default;
};

}  // namespace ipam_models
