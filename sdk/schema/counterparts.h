// Which prior block element a configured one continues: its counterpart, the element whose values the
// platform filled in for it. Only a counterpart lends an element what the configuration leaves to the
// platform; an element without one is new.
#pragma once

#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// The prior object arranged after the configuration: in each list of blocks that the configuration gives,
// element i is the counterpart of configured element i (arranged in turn), or null where that element is
// new. The counterpart is the prior element of the same name where the block declares a naming member (of
// those, where several elements share the name, the first unused one that the configuration's other
// members agree with); the element at the same index where the block holds nothing computed (no element can
// lend another anything); otherwise the first unused one that every member the configuration sets agrees
// with. A member still
// unknown agrees with nothing, so an element pairs in the plan only as it will pair in the final plan. Lists
// the configuration leaves empty, and sets, keep the prior elements.
cty::Value Aligned(const SchemaMap& schema, const cty::Value& prior, const cty::Value& config);

// The prior element that a planned set element continues: the first one that configuration could not tell
// apart from it (equal once computed members are nulled); null when there is none.
const cty::Value* SetCounterpart(const SchemaMap& schema, const cty::Value& prior_set,
                                 const cty::Value& elem);

}  // namespace sdk::schema
