/*
 * Reads the protocol versions the host offers and formats the line the plugin answers with.
 * Parsing does not fail: entries that are not numbers are handed back beside the good ones for the
 * caller to report.
 */
#include "sdk/plugin/handshake.h"

#include <openssl/evp.h>

#include <charconv>

#include <fmt/format.h>

namespace sdk::plugin {

OfferedVersions ParseProtocolVersions(std::string_view list) {
  OfferedVersions out;
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    // Without a further comma the rest becomes empty and ends the loop. "5, 6,x" gives the
    // versions 5 and 6 and the invalid entry "x"; empty entries are skipped.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    int v = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    // The whole entry must be consumed, so "5x" is invalid, as is a number too large for int. A
    // minus sign is accepted.
    if (ec == std::errc{} && end == item.data() + item.size()) {
      out.versions.insert(v);
    } else {
      out.invalid.emplace_back(item);
    }
  }
  return out;
}

std::string Base64NoPadding(std::string_view bytes) {
  // Four characters for each started group of three bytes: 4 bytes need 8, of which two are
  // padding, so 6 remain. The zero that EVP_EncodeBlock adds lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

std::string HandshakeLine(std::string_view socket_path, std::string_view cert_der) {
  return fmt::format("{}|{}|unix|{}|grpc|{}\n", kCoreProtocolVersion, kProtocolVersion, socket_path,
                     cert_der.empty() ? std::string() : Base64NoPadding(cert_der));
}

}  // namespace sdk::plugin
