// Standard base64 (RFC 4648 alphabet, "=" padding) for byte fields of API records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"

namespace sdk::openapi {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

// Fails on characters outside the alphabet and on missing or misplaced padding; line breaks are skipped.
sdk::Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace sdk::openapi
