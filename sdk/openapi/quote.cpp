#include "sdk/openapi/quote.h"

#include <fmt/format.h>

namespace sdk::openapi {

Rune DecodeRune(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return {b0, 1};
  size_t length;
  int cp;
  int min;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {-1, 1};
  }
  if (s.size() < length) return {-1, 1};
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return {-1, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {-1, 1};
  return {cp, length};
}

std::string QuoteText(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const Rune r = DecodeRune(text);
    const std::string_view bytes = text.substr(0, r.length);
    text.remove_prefix(r.length);
    switch (r.code_point) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\a':
        out += "\\a";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\v':
        out += "\\v";
        continue;
      default:
        break;
    }
    if (r.code_point < 0) {
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(bytes[0]));
    } else if (r.code_point < 0x20 || r.code_point == 0x7F) {
      out += fmt::format("\\x{:02x}", r.code_point);
    } else if ((r.code_point >= 0x80 && r.code_point < 0xA0) || r.code_point == 0x2028 ||
               r.code_point == 0x2029 || r.code_point == 0xFEFF) {
      out += fmt::format("\\u{:04x}", r.code_point);
    } else {
      out += bytes;
    }
  }
  out += '"';
  return out;
}

}  // namespace sdk::openapi
