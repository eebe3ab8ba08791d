// The host's side of the plugin handshake as the plugin sees it: the magic cookie, the offered protocol
// versions and the one line the plugin announces itself with on standard output.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::plugin {

// The host sets this variable to this value; any other start is by hand.
inline constexpr std::string_view kMagicCookieKey = "TF_PLUGIN_MAGIC_COOKIE";
inline constexpr std::string_view kMagicCookieValue =
    "d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2";

inline constexpr int kCoreProtocolVersion = 1;  // the handshake's own version
inline constexpr int kProtocolVersion = 5;      // the provider protocol this plugin speaks

struct OfferedVersions {
  std::set<int> versions;
  std::vector<std::string> invalid;  // entries that are not decimal numbers
};

// Parses PLUGIN_PROTOCOL_VERSIONS: comma-separated decimal numbers in any order, spaces around them ignored.
OfferedVersions ParseProtocolVersions(std::string_view list);

// Standard base64 without "=" padding, the form the host decodes.
std::string Base64NoPadding(std::string_view bytes);

// "1|5|unix|<socket path>|grpc|<base64 of the certificate DER, or empty>" and a newline.
std::string HandshakeLine(std::string_view socket_path, std::string_view cert_der);

}  // namespace sdk::plugin
