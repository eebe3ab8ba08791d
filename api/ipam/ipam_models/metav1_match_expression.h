// One selector term of the networking API's allocations and allocation claims.
#pragma once

#include "api/common_models/match_expression.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

using Metav1MatchExpression = common_models::MatchExpression<"Metav1MatchExpression">;

}  // namespace ipam_models
