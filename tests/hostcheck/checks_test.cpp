#include "tests/support/hostcheck/checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/hostcheck/fixture.h"

namespace hostcheck {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

cty::Value NullWidget() { return cty::NullVal(ImpliedType(Widget())); }

TEST(CheckApplied, StoredResultsAreKnownAndNullExactlyAfterDelete) {
  cty::Value planned = W({{"name", S("web")}, {"id", UnkS()}});
  EXPECT_THAT(CheckApplied(Widget(), planned, W({{"name", S("web")}, {"id", S("w-1")}}), false), IsEmpty());
  EXPECT_THAT(CheckApplied(Widget(), planned, planned, false),
              ElementsAre("id: unknown value left after the step"));
  EXPECT_THAT(CheckApplied(Widget(), planned, NullWidget(), false),
              ElementsAre(HasSubstr("null state after create or update")));
  EXPECT_THAT(CheckApplied(Widget(), NullWidget(), planned, false),
              Contains(HasSubstr("non-null state after delete")));
  // After a reported failure only what would corrupt the stored state counts.
  EXPECT_THAT(CheckApplied(Widget(), planned, NullWidget(), true), IsEmpty());
  EXPECT_THAT(CheckApplied(Widget(), planned, W({{"name", S("other")}, {"id", S("w-1")}}), true), IsEmpty());
}

TEST(CheckPlan, ReplacementPathsMustExistAndDestroyPlansAreNull) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Value config = W({{"name", S("api")}, {"rule", Rules({Rule(S("/"), NullN())})}});
  cty::Value planned = W({{"id", S("w-1")}, {"name", S("api")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Path name = cty::Path().Attribute("name");
  cty::Path rule_path = cty::Path().Attribute("rule").Index(0).Attribute("path");
  cty::Path missing = cty::Path().Attribute("rule").Index(3).Attribute("path");
  EXPECT_THAT(CheckPlan(Widget(), prior, config, planned, {name, rule_path}), IsEmpty());
  EXPECT_THAT(CheckPlan(Widget(), prior, config, planned, {missing}),
              ElementsAre(HasSubstr("non-existent attribute path rule[3].path")));
  // On create the list is not looked at.
  EXPECT_THAT(
      CheckPlan(Widget(), NullWidget(), config,
                W({{"name", S("api")}, {"id", UnkS()}, {"rule", Rules({Rule(S("/"), UnkN())})}}), {missing}),
      IsEmpty());
  EXPECT_THAT(CheckPlan(Widget(), prior, NullWidget(), NullWidget(), {}), IsEmpty());
  EXPECT_THAT(CheckPlan(Widget(), prior, NullWidget(), prior, {}),
              ElementsAre("planned a non-null destroy value"));
}

TEST(CheckStored, RefreshedStateIsKnownOrNull) {
  EXPECT_THAT(CheckStored(Widget(), NullWidget(), true), IsEmpty());
  EXPECT_THAT(CheckStored(Widget(), NullWidget(), false), ElementsAre("null state"));
  EXPECT_THAT(CheckStored(Widget(), W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), UnkN())})}}), true),
              ElementsAre("rule[0].weight: unknown value left after the step"));
  EXPECT_THAT(CheckStored(Widget(), cty::ObjectVal({{"name", S("web")}}), true),
              ElementsAre(HasSubstr("does not conform")));
}

TEST(ChooseAction, FollowsTheHostsRules) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"size", N(1)}});
  cty::Path name = cty::Path().Attribute("name");
  cty::Path size = cty::Path().Attribute("size");
  cty::Path rule0 = cty::Path().Attribute("rule").Index(0).Attribute("path");
  struct Case {
    const char* name;
    cty::Value prior, planned;
    std::vector<cty::Path> replace;
    Action want;
  } cases[] = {
      {"create", NullWidget(), prior, {name}, Action::Create},
      {"delete", prior, NullWidget(), {}, Action::Delete},
      {"no-op", prior, prior, {name}, Action::NoOp},
      {"update", prior, W({{"id", S("w-1")}, {"name", S("web")}, {"size", N(2)}}), {name}, Action::Update},
      {"replace", prior, W({{"id", S("w-1")}, {"name", S("api")}, {"size", N(1)}}), {name}, Action::Replace},
      {"unknown forces replace",
       prior,
       W({{"id", S("w-1")}, {"name", S("web")}, {"size", UnkN()}}),
       {size},
       Action::Replace},
      {"element added under a path",
       prior,
       W({{"id", S("w-1")}, {"name", S("web")}, {"size", N(1)}, {"rule", Rules({Rule(S("/"), N(1))})}}),
       {rule0},
       Action::Replace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseAction(c.prior, c.planned, c.replace), c.want);
  }
}

}  // namespace
}  // namespace hostcheck
