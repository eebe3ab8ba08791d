/*
 * Each pass calls the row's builder, runs the result through keepCurrentSpelling under the row's
 * key and hands it to Set, so after a failed write no later builder runs.
 */
#include "provider/common/state_rows.h"

#include <fmt/format.h>

#include "provider/common/letter_case.h"

namespace provider {

sdk::Status setInOrder(sdk::schema::ResourceData& data, const std::vector<StateRow>& rows) {
  for (const StateRow& row : rows) {
    if (auto written = data.Set(row.key, keepCurrentSpelling(data, row.key, row.build())); !written) {
      return sdk::Fail(fmt::format("error setting {}: {}", row.label.empty() ? row.key : row.label,
                                   written.error().message()));
    }
  }
  return {};
}

}  // namespace provider
