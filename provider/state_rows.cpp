/*
 * Writes rows in vector order, building each value just before its write; a failure leaves the
 * earlier rows written.
 */
#include "provider/state_rows.h"

#include <fmt/format.h>

namespace provider {

sdk::Status setInOrder(sdk::schema::ResourceData& data, const std::vector<StateRow>& rows) {
  for (const auto& [key, build] : rows) {
    if (auto written = data.Set(key, build()); !written) {
      return sdk::Fail(fmt::format("error setting {}: {}", key, written.error().message()));
    }
  }
  return {};
}

}  // namespace provider
