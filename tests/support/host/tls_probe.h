// A bare TLS client on the plugin's socket, for what a gRPC client does not show: the negotiated ALPN
// protocol and TLS version, and the certificate the server presents.
#pragma once

#include <string>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/plugin/certificate.h"

namespace testhost {

struct TlsSession {
  std::string alpn;           // the selected protocol, empty when none was selected
  std::string version;        // "TLSv1.2", "TLSv1.3"
  std::string peer_cert_der;  // the certificate the server presented
};

struct TlsProbeOptions {
  std::vector<std::string> alpn = {"h2"};  // offered protocols, in order
};

// Connects to `socket_path`, trusts only `server_cert_pem` and checks it for the name "localhost", presents
// `client` (null: no certificate) and completes the TLS handshake at the newest version both sides speak.
sdk::Result<TlsSession> ProbeTls(const std::string& socket_path, const std::string& server_cert_pem,
                                 const sdk::plugin::Certificate* client, const TlsProbeOptions& options = {});

}  // namespace testhost
