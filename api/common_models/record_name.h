// A record's type name as a template argument, so that one shape serves several distinct record types.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace common_models {

template <std::size_t N>
struct RecordName {
  constexpr RecordName(const char (&name)[N]) {
    std::copy_n(name, N, text);
  }  // NOLINT: implicit from a literal
  constexpr std::string_view view() const { return {text, N - 1}; }
  char text[N];
};

}  // namespace common_models
