// Masking of secret members in JSON text, by the one list of secret names (sdk/base/secrets.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk::http {

// Replaces the value of every member whose key is secret, at any depth, by the masked text; keeps the rest of
// the text as it is. Works on a lexical level, so a body cut off mid-way or not JSON at all is masked as far
// as it goes. Empty and null values stay as they are.
std::string MaskSecrets(std::string_view text);

// The masked text pretty-printed with two-space indents, when it is JSON of a sane depth; nullopt otherwise.
std::optional<std::string> PrettyMaskedJSON(std::string_view text);

}  // namespace sdk::http
