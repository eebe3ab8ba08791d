// One selector term of the networking API: route gateway selectors, network policy selectors and host rules.
#pragma once

#include "api/common_models/match_expression.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

using NetworkMatchExpression = common_models::MatchExpression<"NetworkMatchExpression">;

}  // namespace ipam_models
