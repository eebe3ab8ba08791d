/*
 * Pins down what a host finds wrong with plans, applied states and refreshed states, by passing in
 * hand-built widget values and comparing the problem texts. CheckPlan and CheckApplied sort their
 * findings into errors and relaxed, and Judge then decides with the legacy flag which of them fail
 * a run and which are tolerated. CheckFinalPlan and CheckRead give one plain list instead.
 * NormalizeRead and ChooseAction are tested by the value or action they return.
 */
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

// A null that still carries the widget's type. It stands for the absent object: the prior of a
// create, and the plan or state of a delete.
cty::Value NullWidget() { return cty::NullVal(ImpliedType(Widget())); }

TEST(CheckApplied, StoredResultsAreKnownAndNullExactlyAfterDelete) {
  cty::Value planned = W({{"name", S("web")}, {"id", UnkS()}});
  auto errors = [&](const cty::Value& p, const cty::Value& state, bool failed) {
    return CheckApplied(Widget(), p, state, failed).errors;
  };
  EXPECT_THAT(errors(planned, W({{"name", S("web")}, {"id", S("w-1")}}), false), IsEmpty());
  EXPECT_THAT(errors(planned, planned, false), ElementsAre(".id: unknown value left after the step"));
  EXPECT_THAT(errors(planned, NullWidget(), false), ElementsAre("null state after create or update"));
  // Only the unknown is reported here, although the state is also non-null after a delete; the
  // next check uses a wholly known state to get that message.
  EXPECT_THAT(errors(NullWidget(), planned, false), ElementsAre(HasSubstr("unknown value left")));
  EXPECT_THAT(errors(NullWidget(), W({{"name", S("web")}, {"id", S("w-1")}}), false),
              ElementsAre("non-null state after delete"));
  // After a reported failure only what would corrupt the stored state counts.
  EXPECT_THAT(errors(planned, NullWidget(), true), IsEmpty());
  EXPECT_THAT(CheckApplied(Widget(), planned, W({{"name", S("other")}, {"id", S("w-1")}}), true).relaxed,
              IsEmpty());
}

TEST(CheckPlan, ReplacementPathsMustExistAndDestroyPlansAreNull) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Value config = W({{"name", S("api")}, {"rule", Rules({Rule(S("/"), NullN())})}});
  cty::Value planned = W({{"id", S("w-1")}, {"name", S("api")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Path name = cty::Path().Attribute("name");
  cty::Path rule_path = cty::Path().Attribute("rule").Index(0).Attribute("path");
  // The rule lists in prior and planned hold one element each, so index 0 exists and index 3 does
  // not.
  cty::Path missing = cty::Path().Attribute("rule").Index(3).Attribute("path");
  auto errors = [&](const cty::Value& p, const cty::Value& c, const cty::Value& x,
                    const std::vector<cty::Path>& replace) {
    return CheckPlan(Widget(), p, c, x, replace).errors;
  };
  EXPECT_THAT(errors(prior, config, planned, {name, rule_path}), IsEmpty());
  EXPECT_THAT(errors(prior, config, planned, {missing}),
              ElementsAre(HasSubstr("non-existent attribute path rule[3].path")));
  // On create the list is not looked at.
  EXPECT_THAT(
      errors(NullWidget(), config,
             W({{"name", S("api")}, {"id", UnkS()}, {"rule", Rules({Rule(S("/"), UnkN())})}}), {missing}),
      IsEmpty());
  EXPECT_THAT(errors(prior, NullWidget(), NullWidget(), {}), IsEmpty());
  EXPECT_THAT(errors(prior, NullWidget(), prior, {}), ElementsAre("planned a non-null destroy value"));
}

// With legacy_type_system set the host only logs plan-validity and apply-consistency problems; everything
// else fails the run whatever the flag says.
TEST(Judge, TheLegacyFlagRelaxesPlanValidityAndApplyConsistencyOnly) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  // Leaves out the rule block that prior has, so a plan equal to prior keeps a block the config
  // does not ask for.
  cty::Value config = W({{"name", S("web")}});
  cty::Value planned = W({{"name", S("web")}, {"id", UnkS()}});
  cty::Value created = W({{"name", S("web")}, {"id", S("w-1")}});
  cty::Path missing = cty::Path().Attribute("rule").Index(3).Attribute("path");
  struct Case {
    const char* name;
    Findings found;
    bool relaxed;  // tolerated with the flag
  } cases[] = {
      {"prior block kept", CheckPlan(Widget(), prior, config, prior, {}), true},
      {"config value changed", CheckPlan(Widget(), NullWidget(), config, W({{"name", S("api")}}), {}), true},
      {"applied value changed",
       CheckApplied(Widget(), planned, W({{"name", S("api")}, {"id", S("w-1")}}), false), true},
      {"plan does not conform", CheckPlan(Widget(), prior, config, cty::ObjectVal({{"name", S("web")}}), {}),
       false},
      {"replacement path nowhere", CheckPlan(Widget(), prior, config, prior, {missing}), false},
      {"unknown after apply", CheckApplied(Widget(), planned, planned, false), false},
      {"null after create", CheckApplied(Widget(), planned, NullWidget(), false), false},
      {"non-null after delete", CheckApplied(Widget(), NullWidget(), created, false), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors come first, then relaxed findings, because strict.errors is compared with this list
    // in order.
    Problems all = c.found.errors;
    all.insert(all.end(), c.found.relaxed.begin(), c.found.relaxed.end());
    // Without this, a case whose check found nothing would pass the relaxed branch without testing
    // anything.
    ASSERT_THAT(all, ::testing::Not(IsEmpty()));
    Verdict legacy = Judge(c.found, true);
    Verdict strict = Judge(c.found, false);
    EXPECT_EQ(strict.errors, all);
    EXPECT_THAT(strict.tolerated, IsEmpty());
    if (c.relaxed) {
      EXPECT_THAT(legacy.errors, IsEmpty());
      EXPECT_EQ(legacy.tolerated, all);
    } else {
      // Asks for some error, not for all findings: such a case can carry relaxed ones too, which
      // the flag moves to tolerated. The replacement path case does, since its plan also keeps the
      // prior block.
      EXPECT_THAT(legacy.errors, ::testing::Not(IsEmpty()));
    }
  }
  // A null result after create is an error; that it is inconsistent with the plan is only logged.
  Verdict vanished = Judge(CheckApplied(Widget(), planned, NullWidget(), false), true);
  EXPECT_THAT(vanished.errors, ElementsAre("null state after create or update"));
  EXPECT_THAT(vanished.tolerated, ElementsAre("root object was present, but now absent"));
}

TEST(CheckFinalPlan, TheActionStaysExceptThatAnUpdateMayBecomeANoOp) {
  // The two differ in size alone, unknown in saved and 2 in same. Passed in this order the value
  // is merely filled in; the last check swaps them, so a known 2 turns unknown and is reported.
  cty::Value saved = W({{"id", S("w-1")}, {"name", S("web")}, {"size", UnkN()}});
  cty::Value same = W({{"id", S("w-1")}, {"name", S("web")}, {"size", N(2)}});
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Update, saved, Action::Update, same), IsEmpty());
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Update, saved, Action::NoOp, same), IsEmpty());
  // A replacement is planned again once its delete is done: as a create.
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Replace, saved, Action::Create, same), IsEmpty());
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Update, saved, Action::Replace, same),
              ElementsAre("the planned action changed from Update to DeleteThenCreate"));
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Create, saved, Action::NoOp, same),
              ElementsAre("the planned action changed from Create to NoOp"));
  EXPECT_THAT(CheckFinalPlan(Widget(), Action::Update, same, Action::Update, saved),
              ElementsAre(".size: was known, but now unknown"));
}

TEST(CheckRead, RefreshedStateIsKnownOrNull) {
  EXPECT_THAT(CheckRead(Widget(), NullWidget()), IsEmpty());
  EXPECT_THAT(CheckRead(Widget(), W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), UnkN())})}})),
              ElementsAre(".rule[0].weight: unknown value left after the step"));
  // Built with ObjectVal and not W, so the object has name as its only attribute and lacks the
  // rest of the widget's type.
  EXPECT_THAT(CheckRead(Widget(), cty::ObjectVal({{"name", S("web")}})),
              ElementsAre(HasSubstr("does not conform")));
}

TEST(NormalizeRead, NullAndUnknownBlocksBecomeWhatTheHostStores) {
  const Block widget = Widget();
  // Typed nulls and unknowns need the block's type, which is derived from the schema so that the
  // values still fit the widget.
  cty::Type rule = ImpliedType(Nested(widget, "rule").block);
  cty::Type port = ImpliedType(Nested(widget, "port").block);
  cty::Type settings = ImpliedType(Nested(widget, "settings").block);
  cty::Value read = W({{"name", S("web")},
                       {"rule", cty::NullVal(cty::Type::List(rule))},
                       {"port", cty::UnknownVal(cty::Type::Set(port))},
                       {"settings", cty::NullVal(settings)}});
  // The null rule list and null settings become what W gives when they are left out, and the
  // unknown port set becomes a set with one port of unknown members.
  cty::Value want = W({{"name", S("web")}, {"port", Ports({Port(UnkN(), UnkS(), UnkS())})}});
  EXPECT_EQ(NormalizeRead(widget, read), want);
  // A value already in stored form must pass through unchanged.
  EXPECT_EQ(NormalizeRead(widget, want), want);
  EXPECT_TRUE(NormalizeRead(widget, NullWidget()).IsNull());
}

TEST(ChooseAction, FollowsTheHostsRules) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"size", N(1)}});
  cty::Path name = cty::Path().Attribute("name");
  cty::Path size = cty::Path().Attribute("size");
  cty::Path rule0 = cty::Path().Attribute("rule").Index(0).Attribute("path");
  struct Case {
    const char* name;
    cty::Value prior, planned;
    // Paths that force a replacement, but only where the value at the path differs between prior
    // and planned. The update case lists name while only size goes from 1 to 2, so it stays an
    // Update; in the replace case name itself goes from web to api. A change from 1 to unknown
    // counts as a difference, and so does a rule path that prior does not have. With a null prior
    // the listed path does not matter.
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
