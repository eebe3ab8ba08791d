/*
 * Escapes text byte by byte for form bodies and path segments. Both escapers share one set of
 * unreserved characters and one %XX writer; they differ in how they treat blanks and dots.
 */
#include "sdk/http/url.h"

#include <algorithm>

namespace sdk::http {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

void AppendEscaped(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Made unsigned first, as a negative char would give a negative index into kHex. The byte 0x2F
  // ("/") comes out as "%2F".
  auto b = static_cast<unsigned char>(c);
  out.push_back('%');
  out.push_back(kHex[b >> 4]);
  out.push_back(kHex[b & 0xF]);
}

}  // namespace

std::string QueryEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (IsUnreserved(c)) {
      out.push_back(c);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      AppendEscaped(out, c);
    }
  }
  return out;
}

std::string FormEncode(std::vector<std::pair<std::string, std::string>> fields) {
  std::ranges::stable_sort(fields, {}, &std::pair<std::string, std::string>::first);
  std::string out;
  for (const auto& [k, v] : fields) {
    // Each pair writes at least "=", so a non-empty `out` means a pair came before, even one with
    // an empty key. The pairs (b, 1) and (a, "x y") give "a=x+y&b=1".
    if (!out.empty()) out.push_back('&');
    out += QueryEscape(k);
    out.push_back('=');
    out += QueryEscape(v);
  }
  return out;
}

std::string PathSegmentEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Dots are escaped only when they make up the whole segment: ".." becomes "%2E%2E", while "a.b"
  // stays as it is.
  const bool dot_segment = s == "." || s == "..";
  for (char c : s) {
    if (IsUnreserved(c) && !(dot_segment && c == '.')) {
      out.push_back(c);
    } else {
      AppendEscaped(out, c);
    }
  }
  return out;
}

}  // namespace sdk::http
