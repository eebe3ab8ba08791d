// What every record of the networking API builds on: the record engine under a short name and the tag that
// makes this API's error status family its own.
#pragma once

#include <string_view>

#include "sdk/openapi/model.h"

namespace ipam_models {

namespace oa = sdk::openapi;

struct Api {
  static constexpr std::string_view kStatusName = "APIStatus";
};

}  // namespace ipam_models
