// UTF-8 decoding shared by every layer that quotes or sends text: the record engine's quoting and the
// answers to the host, whose string fields must be valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

// Decodes one UTF-8 sequence at the front of `s` (not empty); returns its code point and length, or -1 and 1
// for a byte that does not start a valid sequence (overlong forms, surrogates and values above U+10FFFF are
// invalid).
struct Rune {
  int code_point;
  size_t length;
};
Rune DecodeRune(std::string_view s);

// `s` with every byte that is not part of a valid UTF-8 sequence replaced by U+FFFD; valid text comes back as
// it is.
std::string ValidUTF8(std::string_view s);

}  // namespace sdk
