/*
 * Gives readers access to the answer's headers and decides whether its body reaches the decoder.
 */
#include "sdk/rest/response.h"

#include <algorithm>

namespace sdk::rest {

std::string_view ClientResponse::GetHeader(std::string_view name) const {
  const std::string* v = response_.headers.Get(name);
  // A missing header and an empty one look the same to the caller.
  return v != nullptr ? std::string_view(*v) : std::string_view();
}

bool IsEndOfInput(std::string_view body) {
  return std::ranges::all_of(body, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

Status Consumer::Consume(std::string_view body, const Decode& decode) const {
  // Only JSON skips blank bodies; a Bytes body reaches `decode` even when empty.
  if (kind_ == Kind::Json && IsEndOfInput(body)) return {};
  return decode(body);
}

}  // namespace sdk::rest
