/*
 * Decodes UTF-8 strictly and repairs text by stepping over one bad byte at a time.
 */
#include "sdk/base/utf8.h"

namespace sdk {

Rune DecodeRune(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return {b0, 1};
  size_t length;
  int cp;
  int min;
  if ((b0 & 0xE0) == 0xC0) {
    // `min` is the smallest code point that needs this length, so C0 80, which decodes to 0, is
    // refused as overlong.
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

std::string ValidUTF8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const Rune r = DecodeRune(s);
    if (r.code_point < 0) {
      out += "\xEF\xBF\xBD";
    } else {
      out += s.substr(0, r.length);
    }
    // A failed decode has length 1, so the loop always advances: a cut-off E2 82 becomes two
    // U+FFFD.
    s.remove_prefix(r.length);
  }
  return out;
}

}  // namespace sdk
