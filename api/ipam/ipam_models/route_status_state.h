// The state of a route in one region. Case-sensitive.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct RouteStatusState : oa::Enumeration<RouteStatusState> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "RouteStatusState";
  static constexpr std::string_view kValues =
      R"(["ROUTE_STATUS_UNSPECIFIED", "RUNNING", "NO_GATEWAY", "DELETING"])";
};

}  // namespace ipam_models
