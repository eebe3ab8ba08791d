/*
 * Runs CheckPlanValid over the Widget schema with hand-built prior, config and planned values and
 * compares the problems it returns. Configs and plans go through W, so an attribute or block that
 * a case does not name holds what EmptyValue gives it, and a case spells out only what it is
 * about. The table matches a part of one message per row; the two tests after it match whole
 * messages, because there the full text, or the order of two problems, is the point.
 */
#include "tests/support/hostcheck/plan_valid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/hostcheck/fixture.h"

namespace hostcheck {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One row of the table. Rows are filled by position, so the order of the three values matters:
// swapping config and planned still compiles and turns the expectation around.
struct Case {
  const char* name;
  cty::Value prior, config, planned;
  const char* problem;  // a part of the single expected problem; null when the plan is valid
};

// Rows with a null prior act as creates, where only the configuration can justify a value. With
// base_prior a planned value may also equal the prior one: name "web" passes although the config
// says "WEB". Labels are compared as a whole, so {a, b} put together from prior {a} and config {b}
// equals neither and is reported.
TEST(CheckPlanValid, JudgesEachAttributeAndBlock) {
  cty::Value base_prior = W({{"id", S("w-1")}, {"name", S("web")}, {"labels", Labels({{"a", S("1")}})}});
  cty::Value null_prior = cty::NullVal(ImpliedType(Widget()));
  // The type of the whole block list, needed for a typed null or unknown in place of the list; the
  // next one is the type of a single element, for an unknown inside the list.
  cty::Type rules = ImpliedType(Nested(Widget(), "rule"));
  cty::Type rule = ImpliedType(Nested(Widget(), "rule").block);
  // Makes a planned unknown that promises more than the plain unknown in the config; the row that
  // uses it expects the two to count as equal.
  cty::Refinements not_null;
  not_null.not_null = true;
  std::vector<Case> cases = {
      {"create with computed unknown", null_prior, W({{"name", S("web")}}),
       W({{"name", S("web")}, {"id", UnkS()}, {"endpoint", UnkS()}}), nullptr},
      {"default for an optional+computed attribute", null_prior,
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}}),
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}}), nullptr},
      {"default for an optional attribute", null_prior, W({{"name", S("web")}}),
       W({{"name", S("web")}, {"size", N(1)}}), "size: planned value 1 for a non-computed attribute"},
      {"config value changed", null_prior, W({{"name", S("web")}}), W({{"name", S("api")}}),
       "name: planned value \"api\" does not match config value \"web\""},
      {"prior kept where config differs", base_prior,
       W({{"name", S("WEB")}, {"labels", Labels({{"a", S("1")}, {"b", S("2")}})}}),
       W({{"id", S("w-1")}, {"name", S("web")}, {"labels", Labels({{"a", S("1")}})}}), nullptr},
      {"mix of prior and config", base_prior, W({{"name", S("web")}, {"labels", Labels({{"b", S("2")}})}}),
       W({{"id", S("w-1")}, {"name", S("web")}, {"labels", Labels({{"a", S("1")}, {"b", S("2")}})}}),
       "nor prior value {a = \"1\"}"},
      {"sensitive value changed", null_prior, W({{"name", S("web")}, {"secret", S("s3cr3t")}}),
       W({{"name", S("web")}, {"secret", S("other")}}),
       "secret: sensitive planned value does not match config value"},
      {"unknown where config is known", null_prior, W({{"name", S("web")}}), W({{"name", UnkS()}}),
       "does not match config value"},
      {"block count changed", null_prior, W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}}),
       W({{"name", S("web")}}), "rule: block count in plan (0) disagrees with count in config (1)"},
      {"block element unknown", null_prior, W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}}),
       W({{"name", S("web")}, {"rule", Rules({cty::UnknownVal(rule)})}}),
       "rule[0]: element representing nested block"},
      {"list block null", null_prior, W({{"name", S("web")}}),
       W({{"name", S("web")}, {"rule", cty::NullVal(rules)}}),
       "rule: attribute representing a list of nested blocks must be empty"},
      {"attribute inside a block changed", null_prior,
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}}),
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/x"), NullN())})}}),
       "rule[0].path: planned value \"/x\""},
      {"refinements ignored", null_prior, W({{"name", UnkS()}}),
       W({{"name", cty::UnknownVal(cty::Type::String(), not_null)}}), nullptr},
      {"whole block list unknown", null_prior,
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}}),
       W({{"name", S("web")}, {"rule", cty::UnknownVal(rules)}}),
       ".rule: attribute representing nested block must not be unknown itself; set nested attribute values "
       "to "
       "unknown instead"},
      {"group block null", null_prior, W({{"name", S("web")}}),
       W({{"name", S("web")}, {"settings", cty::NullVal(ImpliedType(Nested(Widget(), "settings").block))}}),
       ".settings: planned for absence but config wants existence"},
      {"map blocks counted first", null_prior,
       W({{"name", S("web")}, {"listener", Listeners({{"b", Listener(N(1))}, {"c", Listener(N(2))}})}}),
       W({{"name", S("web")}, {"listener", Listeners({{"a", Listener(N(1))}})}}),
       ".listener: block count in plan (1) disagrees with count in config (2)"},
  };
  for (const auto& c : cases) {
    // Puts the row's name into a failure, since all rows share the two expectations below.
    SCOPED_TRACE(c.name);
    Problems got = CheckPlanValid(Widget(), c.prior, c.config, c.planned);
    if (c.problem == nullptr) {
      EXPECT_THAT(got, IsEmpty());
    } else {
      // A list of one matcher also demands exactly one problem, so a row fails if its fault is
      // reported twice or brings a second finding along.
      EXPECT_THAT(got, ElementsAre(HasSubstr(c.problem)));
    }
  }
}

// The config leaves secret null and the plan sets it. The whole message is compared, so a text
// that went on to quote the planned value, as the one for size does in the table, would fail here.
TEST(CheckPlanValid, SensitiveValuesAreNeverShown) {
  Problems got = CheckPlanValid(Widget(), cty::NullVal(ImpliedType(Widget())), W({{"name", S("web")}}),
                                W({{"name", S("web")}, {"secret", S("s3cr3t")}}));
  EXPECT_THAT(got, ElementsAre(".secret: sensitive planned value for a non-computed attribute"));
}

// Both maps hold one block, so the count check passes and the keys are compared: "a" exists only
// in the plan, "b" only in the config, and the plan's side is reported first. With unequal counts,
// as in the table's last row, only the count is reported.
TEST(CheckPlanValid, MapBlocksOfEqualCountMustHaveTheConfiguredKeys) {
  Problems got = CheckPlanValid(Widget(), cty::NullVal(ImpliedType(Widget())),
                                W({{"name", S("web")}, {"listener", Listeners({{"b", Listener(N(1))}})}}),
                                W({{"name", S("web")}, {"listener", Listeners({{"a", Listener(N(1))}})}}));
  EXPECT_THAT(got, ElementsAre(".listener[\"a\"]: block key \"a\" from plan is not present in config",
                               ".listener: block key \"b\" from config is not present in plan"));
}

}  // namespace
}  // namespace hostcheck
