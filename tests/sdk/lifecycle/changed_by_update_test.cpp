#include "sdk/schema/changed_by_update.h"

#include <gtest/gtest.h>

#include "sdk/cty/json.h"

namespace sdk::schema {
namespace {

using cty::Type;
using cty::Value;

// An update plans unknown what each path names: a top-level value, or a member of every element of a block,
// keeping the element's other members; a block with no element yet goes unknown whole, a null one stays.
TEST(PlanChangedByUpdate, MarksEachPathInEveryElementAndKeepsTheRest) {
  const Type condition = Type::Object({{"type", Type::String()}});
  const Type status = Type::Object({{"prefix", Type::String()}, {"conditions", Type::List(condition)}});
  const Type object = Type::Object({{"version", Type::String()},
                                    {"status", Type::List(status)},
                                    {"spare", Type::List(status)},
                                    {"gone", Type::List(status)}});
  auto value = cty::DecodeJson(R"({"version": "2", "spare": [], "gone": null,
      "status": [{"prefix": "10.0.0.0/28", "conditions": [{"type": "Ready"}]},
                 {"prefix": "10.0.1.0/28", "conditions": []}]})",
                               object);
  ASSERT_TRUE(value) << value.error().message();
  Value planned = PlanChangedByUpdate(
      *value, {"version", "status.conditions", "spare.conditions", "gone.conditions", "nothing.here"});

  EXPECT_TRUE(planned.Attr("version")->IsUnknown());
  const auto& elements = planned.Attr("status")->Elements();
  ASSERT_EQ(elements.size(), 2u);
  for (size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(*elements[i].Attr("prefix"), *value->Attr("status")->Elements()[i].Attr("prefix"));
    EXPECT_TRUE(elements[i].Attr("conditions")->IsUnknown());
    EXPECT_EQ(elements[i].Attr("conditions")->type(), Type::List(condition));
  }
  EXPECT_TRUE(planned.Attr("spare")->IsUnknown());
  EXPECT_TRUE(planned.Attr("gone")->IsNull());
  EXPECT_EQ(PlanChangedByUpdate(*value, {}), *value);
}

}  // namespace
}  // namespace sdk::schema
