// Resource IDs made of two parts joined by "/": a subnet's or a route's network ID and its own ID, an
// allocation's stack and slug.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "sdk/base/error.h"

namespace provider {

// The two parts joined by one "/".
std::string joinCompositeID(std::string_view first, std::string_view second);

// Splits at every "/": anything but two parts fails with "found <n> parts instead of 2". An empty part fails
// too, naming `form` ("<network ID>/<subnet ID>"): it would address the collection instead of one object.
sdk::Result<std::pair<std::string, std::string>> splitCompositeID(std::string_view id, std::string_view form);

}  // namespace provider
