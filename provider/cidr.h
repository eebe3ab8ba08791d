// Address blocks in CIDR notation: an IPv4 or IPv6 address, "/" and a prefix length.
#pragma once

#include <string_view>

#include "sdk/base/error.h"

namespace provider {

// Accepts dotted-decimal IPv4 (four fields, no leading zeros) or IPv6 (with "::" and an embedded IPv4 tail,
// no zone), then a decimal prefix no longer than the address; bits past the prefix may be set. The error
// reads "invalid CIDR address: <text>".
sdk::Status ParseCIDR(std::string_view text);

}  // namespace provider
