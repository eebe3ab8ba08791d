// An HTTP GET request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/workload/workload_models/v1_string_map_entry.h"

namespace workload_models {

// Describes one GET request by port, path, scheme and headers, which Fields ties to their keys.
struct V1HTTPGetAction {
  // No header map at all and a map without entries are two different states and compare unequal.
  std::optional<V1StringMapEntry> HTTPHeaders{};
  std::string Path{};
  // Reads 0 until set; the type is wider than the 0 to 65535 of a TCP port.
  std::int32_t Port{};
  std::string Scheme{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1HTTPGetAction", {
                                                        {"httpHeaders", &V1HTTPGetAction::HTTPHeaders},
                                                        {"path", &V1HTTPGetAction::Path},
                                                        {"port", &V1HTTPGetAction::Port},
                                                        {"scheme", &V1HTTPGetAction::Scheme},
                                                    });
    return table;
  }
  bool operator==(const V1HTTPGetAction&) const = default;
};

}  // namespace workload_models
