// Quoting of texts for messages: double quotes around the text, with quotes, backslashes, control characters
// and bytes that are not UTF-8 written as backslash escapes, so that any input prints on one readable line.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/utf8.h"

namespace sdk::openapi {

std::string QuoteText(std::string_view text);

}  // namespace sdk::openapi
