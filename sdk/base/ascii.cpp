/*
 * Case handling by plain byte arithmetic on A to Z, so the process locale has no effect.
 */
#include "sdk/base/ascii.h"

#include <algorithm>

namespace sdk {

bool EqualFold(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string LowerFirstLetter(std::string text) {
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  // A second capital marks an acronym; a lone "A" has none and is lowered.
  if (!text.empty() && upper(text[0]) && !(text.size() > 1 && upper(text[1]))) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

}  // namespace sdk
