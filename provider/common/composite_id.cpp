/*
 * Joins and splits two-part IDs. The join checks nothing, so a part that is empty or holds a slash
 * gives an ID that the split refuses.
 */
#include "provider/common/composite_id.h"

#include <fmt/format.h>

#include <algorithm>

namespace provider {

std::string joinCompositeID(std::string_view first, std::string_view second) {
  return fmt::format("{}/{}", first, second);
}

sdk::Result<std::pair<std::string, std::string>> splitCompositeID(std::string_view id,
                                                                  std::string_view form) {
  // "a/b/c" has two slashes and so counts three parts. Past the test below there is exactly one
  // slash, so the find cannot miss.
  auto parts = std::ranges::count(id, '/') + 1;
  if (parts != 2) return std::unexpected(sdk::Error(fmt::format("found {} parts instead of 2", parts)));
  size_t slash = id.find('/');
  std::string first(id.substr(0, slash));
  std::string second(id.substr(slash + 1));
  if (first.empty() || second.empty()) {
    return std::unexpected(sdk::Error(fmt::format("expected the form {}, with neither part empty", form)));
  }
  return std::pair{std::move(first), std::move(second)};
}

}  // namespace provider
