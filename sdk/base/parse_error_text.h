// Parser messages made safe to show: the JSON library ends its messages with the text it last read
// ("...; last read: '\"hunter2'"), which may be part of a secret. Only the position and the reason are kept.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

inline std::string SafeParseErrorText(std::string_view message) {
  if (message.starts_with('[')) {
    if (const size_t close = message.find("] "); close != std::string_view::npos)
      message.remove_prefix(close + 2);
  }
  if (const size_t tail = message.find("; last read:"); tail != std::string_view::npos) {
    message = message.substr(0, tail);
  }
  return std::string(message);
}

}  // namespace sdk
