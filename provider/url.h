// URL parsing for the base_url setting: the generic URL syntax, with the same leniency and the same refusals
// as the URL parsers hosts and platforms commonly use, so a setting that works elsewhere works here.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace provider {

struct URL {
  std::string scheme;  // lower case; empty when the text has none
  std::string host;    // host name or bracketed IPv6 address, with ":port" when present
  std::string path;    // decoded
};

// Refuses control characters, a leading ":", bad percent escapes, a host with characters a host name cannot
// hold, a port that is not decimal, a "[" without "]", and a schemeless text whose first segment holds ":".
// The error reads `parse "<text>": <reason>`. An empty text parses as an empty URL.
sdk::Result<URL> ParseURL(std::string_view text);

}  // namespace provider
