// Quoting of texts for messages: double quotes around the text, with quotes, backslashes, control characters
// and bytes that are not UTF-8 written as backslash escapes, so that any input prints on one readable line.
#pragma once

#include <string>
#include <string_view>

namespace sdk::openapi {

std::string QuoteText(std::string_view text);

// Decodes one UTF-8 sequence at the front of `s`; returns its code point and length, or -1 and 1 for a byte
// that does not start a valid sequence (overlong forms, surrogates and values above U+10FFFF are invalid).
struct Rune {
  int code_point;
  size_t length;
};
Rune DecodeRune(std::string_view s);

}  // namespace sdk::openapi
