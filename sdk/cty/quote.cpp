#include "sdk/cty/quote.h"

#include <nlohmann/json.hpp>

namespace sdk::cty {

std::string Quote(std::string_view s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk::cty
