// The plugin's handshake line read the way the host reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"

namespace testhost {

struct Handshake {
  std::vector<std::string> fields;  // as split by the host (at most six; a seventh stays glued to the sixth)
  int core_version = 0;
  int protocol_version = 0;
  std::string network;
  std::string address;
  std::string protocol;
  std::string server_cert_der;  // decoded sixth field; empty when the plugin serves without TLS

  bool tls() const { return !server_cert_der.empty(); }
  // The announced certificate as PEM, for trusting it.
  std::string ServerCertPem() const;
};

// Splits and checks the line with the host's rules: at least four fields, core version 1, a numeric protocol
// version, "grpc", and a sixth field longer than 50 characters decoded as unpadded standard base64.
sdk::Result<Handshake> ParseHandshake(std::string_view line);

}  // namespace testhost
