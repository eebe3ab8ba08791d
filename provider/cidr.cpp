/*
 * Checks the text of an address block by hand, without building an address value. ParseCIDR splits
 * at the first slash, picks the IPv6 checker when the address part holds a colon and the IPv4 one
 * otherwise, then bounds the prefix length by that family's bit count. Both checkers eat their
 * view from the front, so each test looks at what is still unread, and IsIPv6 hands a dotted tail
 * to IsIPv4.
 */
#include "provider/cidr.h"

#include <cstdint>
#include <optional>

namespace provider {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsIPv4(std::string_view s) {
  int fields = 0;
  while (true) {
    size_t n = 0;
    int value = 0;
    while (n < s.size() && IsDigit(s[n])) {
      value = value * 10 + (s[n] - '0');
      // Stopping at a fourth digit keeps value at 999 or less before the range test.
      if (++n > 3) return false;
    }
    if (n == 0 || value > 255 || (n > 1 && s[0] == '0')) return false;
    ++fields;
    s.remove_prefix(n);
    if (s.empty()) return fields == 4;
    if (s[0] != '.' || fields == 4) return false;
    s.remove_prefix(1);
  }
}

// Groups of at most four hex digits separated by ":", at most one "::", optionally ending in an IPv4 address
// that stands for the last two groups; sixteen bytes in all.
bool IsIPv6(std::string_view s) {
  bool ellipsis = false;
  if (s.starts_with("::")) {
    ellipsis = true;
    s.remove_prefix(2);
    if (s.empty()) return true;
  }
  int bytes = 0;
  while (bytes < 16) {
    size_t n = 0;
    while (n < s.size() && HexValue(s[n])) {
      if (++n > 4) return false;
    }
    if (n == 0) return false;
    if (n < s.size() && s[n] == '.') {
      // Without "::" the dotted tail must follow exactly six groups (12 bytes). With it the tail
      // may come earlier but must still fit: after 14 bytes, 14 + 4 exceeds 16.
      if ((!ellipsis && bytes != 12) || bytes + 4 > 16 || !IsIPv4(s)) return false;
      bytes += 4;
      s = {};
      break;
    }
    bytes += 2;
    s.remove_prefix(n);
    if (s.empty()) break;
    // A lone trailing colon fails here, which also guarantees a character for the s[0] read below.
    if (s[0] != ':' || s.size() == 1) return false;
    s.remove_prefix(1);
    if (s[0] == ':') {
      if (ellipsis) return false;
      ellipsis = true;
      s.remove_prefix(1);
      if (s.empty()) break;
    }
  }
  if (!s.empty()) return false;
  // "::" has to stand for at least one group: "1::" passes with 2 bytes, while eight written
  // groups plus "::" fail.
  return ellipsis ? bytes < 16 : bytes == 16;
}

}  // namespace

sdk::Status ParseCIDR(std::string_view text) {
  auto invalid = [&] { return sdk::Fail("invalid CIDR address: " + std::string(text)); };
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return invalid();
  const std::string_view address = text.substr(0, slash);
  const std::string_view prefix = text.substr(slash + 1);

  int bits = 0;
  if (address.find(':') != std::string_view::npos) {
    if (!IsIPv6(address)) return invalid();
    bits = 128;
  } else {
    if (!IsIPv4(address)) return invalid();
    bits = 32;
  }
  if (prefix.empty()) return invalid();
  int length = 0;
  for (char c : prefix) {
    if (!IsDigit(c)) return invalid();
    length = length * 10 + (c - '0');
    // Tested at each digit, so a long run of digits fails before length can overflow.
    if (length > bits) return invalid();
  }
  return {};
}

}  // namespace provider
