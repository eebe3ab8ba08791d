/*
 * Parses the single line a plugin prints on stdout into a Handshake and converts its certificate
 * for gRPC. ParseHandshake trims and splits the line, then checks the fields in order and stops at
 * the first bad one. The certificate arrives as base64 without padding, is kept as DER and is
 * encoded again as PEM on request.
 */
#include "tests/support/host/handshake.h"

#include <openssl/evp.h>

#include <cctype>
#include <charconv>

namespace testhost {
namespace {

// The host uses a strict decoder without padding: "=" or any character outside the alphabet fails.
sdk::Result<std::string> DecodeUnpaddedBase64(std::string_view text) {
  // A remainder of 1 is impossible in base64, since one character carries only 6 bits, less than a
  // byte.
  if (text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") !=
          std::string_view::npos ||
      text.size() % 4 == 1) {
    return sdk::Fail("not unpadded standard base64");
  }
  std::string padded(text);
  // OpenSSL needs whole groups of four. "QUJDRA" has 6 characters and gets two "="; the decoder
  // then reports 6 bytes, and dropping the 2 for padding leaves the 4 real ones. The outer modulo
  // adds nothing when the length already fits.
  padded.append((4 - padded.size() % 4) % 4, '=');
  std::string out(padded.size() / 4 * 3, '\0');
  int n =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(padded.data()), static_cast<int>(padded.size()));
  if (n < 0) return sdk::Fail("not unpadded standard base64");
  // EVP_DecodeBlock counts the padding bytes as zero bytes of output.
  out.resize(static_cast<size_t>(n) - (padded.size() - text.size()));
  return out;
}

// The whole text must be a number in range: "", "+5", "5x" and " 5" all fail.
bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

}  // namespace

std::string Handshake::ServerCertPem() const {
  // Each started group of 3 bytes becomes 4 characters, so 100 bytes give 136. EVP_EncodeBlock
  // also writes a closing NUL, which lands on the string's own terminator.
  std::string b64(4 * ((server_cert_der.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                  reinterpret_cast<const unsigned char*>(server_cert_der.data()),
                  static_cast<int>(server_cert_der.size()));
  std::string pem = "-----BEGIN CERTIFICATE-----\n";
  // PEM lines hold 64 characters; 136 characters make lines of 64, 64 and 8.
  for (size_t i = 0; i < b64.size(); i += 64) pem += b64.substr(i, 64) + "\n";
  return pem + "-----END CERTIFICATE-----\n";
}

sdk::Result<Handshake> ParseHandshake(std::string_view line) {
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
  Handshake h;
  for (std::string_view rest = line;;) {
    size_t bar = rest.find('|');
    // Once five fields are stored, the rest becomes the sixth, with any further bars in it.
    if (bar == std::string_view::npos || h.fields.size() == 5) {
      h.fields.emplace_back(rest);
      break;
    }
    h.fields.emplace_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  // The indexing of fields 0 to 3 below relies on this check.
  if (h.fields.size() < 4) return sdk::Fail("unrecognized remote plugin message: " + std::string(line));
  if (!ParseInt(h.fields[0], h.core_version) || h.core_version != 1) {
    return sdk::Fail("incompatible core API version with plugin: " + h.fields[0]);
  }
  if (!ParseInt(h.fields[1], h.protocol_version))
    return sdk::Fail("error parsing protocol version: " + h.fields[1]);
  h.network = h.fields[2];
  h.address = h.fields[3];
  // A line of only four fields means "netrpc", which the next check refuses.
  h.protocol = h.fields.size() > 4 ? h.fields[4] : "netrpc";
  if (h.protocol != "grpc") return sdk::Fail("unsupported plugin protocol " + h.protocol);
  // A sixth field of 50 characters or fewer is ignored, which leaves the certificate empty and the
  // connection in plaintext.
  if (h.fields.size() > 5 && h.fields[5].size() > 50) {
    auto der = DecodeUnpaddedBase64(h.fields[5]);
    if (!der) return sdk::Fail(sdk::Error::Wrap("error parsing server cert", der.error()));
    h.server_cert_der = std::move(*der);
  }
  return h;
}

}  // namespace testhost
