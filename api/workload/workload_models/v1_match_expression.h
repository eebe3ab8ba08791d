// One term of a selector of the workload API.
#pragma once

#include "api/common_models/match_expression.h"
#include "api/workload/workload_models/api.h"

namespace workload_models {

using V1MatchExpression = common_models::MatchExpression<"V1MatchExpression">;

}  // namespace workload_models
