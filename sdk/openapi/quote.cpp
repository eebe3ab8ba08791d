/*
 * Walks the text one decoded rune at a time and appends a short escape, a hex escape or the rune's
 * own bytes, so printable UTF-8 passes through unchanged.
 */
#include "sdk/openapi/quote.h"

#include <fmt/format.h>

namespace sdk::openapi {

std::string QuoteText(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const Rune r = DecodeRune(text);
    const std::string_view bytes = text.substr(0, r.length);
    // Consumed before the switch, because its cases continue straight to the next round.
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
