/*
 * Steps through nested values by pointer and returns a reference, not a copy, so `v` must stay
 * alive while the result is used.
 */
#include "tests/support/hostrun/state_path.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace hostrun {

const sdk::cty::Value& At(const sdk::cty::Value& v, std::string_view path) {
  const sdk::cty::Value* at = &v;
  size_t start = 0;
  while (start <= path.size()) {
    // Clamping to the path's size makes the last part end there and `start` pass it, which ends
    // the loop.
    size_t dot = std::min(path.find('.', start), path.size());
    std::string_view part = path.substr(start, dot - start);
    at = !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))
             ? &at->Elements().at(std::stoul(std::string(part)))
             : at->Attr(part);
    if (at == nullptr) throw std::runtime_error("no " + std::string(path));
    start = dot + 1;
  }
  return *at;
}

}  // namespace hostrun
