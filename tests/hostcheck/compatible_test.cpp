/*
 * Compares planned objects with the ones that came out of them: known values must stay as they
 * were, while unknown ones may take a value that keeps their refinements. A table of planned and
 * actual widgets is run through CheckCompatible, and the problems that come back are matched in
 * order against expected fragments. A second test hands refinements straight to
 * SatisfiesRefinements, to cover the number and length bounds that the table does not use.
 */
#include "tests/support/hostcheck/compatible.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/hostcheck/fixture.h"

namespace hostcheck {
namespace {

using namespace fixture;
using ::testing::HasSubstr;

// An empty problems list means that the pair must be found compatible.
struct Case {
  const char* name;
  cty::Value planned, actual;
  std::vector<std::string> problems;  // a part of each expected problem, in order
};

// W leaves attributes that are not named null, and rule blocks that are not named without
// elements, which is where "was null, but now 0" and "from 1 to 0" come from.
TEST(CheckCompatible, KnownValuesStayAndUnknownsKeepTheirPromises) {
  cty::Value null_widget = cty::NullVal(ImpliedType(Widget()));
  // Makes two promises, and the table breaks each on its own: the http value departs from the
  // prefix at its fifth character, and an endpoint that is left out is null.
  cty::Refinements prefixed;
  prefixed.not_null = true;
  prefixed.string_prefix = "https://";
  // In the set cases elements have no index to pair them by. Two planned ports with number 80 and
  // an unknown member may turn out equal and merge, so going from 2 to 1 passes, while going from
  // 1 to 2 is reported. The message expected for the sensitive attribute shows neither value.
  std::vector<Case> cases = {
      {"unknowns filled in",
       W({{"name", S("web")}, {"id", UnkS()}, {"rule", Rules({Rule(S("/"), UnkN())})}}),
       W({{"name", S("web")}, {"id", S("w-1")}, {"rule", Rules({Rule(S("/"), N(10))})}}),
       {}},
      {"refinements kept",
       W({{"name", S("web")}, {"endpoint", cty::UnknownVal(cty::Type::String(), prefixed)}}),
       W({{"name", S("web")}, {"endpoint", S("https://w-1")}}),
       {}},
      {"prefix broken",
       W({{"name", S("web")}, {"endpoint", cty::UnknownVal(cty::Type::String(), prefixed)}}),
       W({{"name", S("web")}, {"endpoint", S("http://w-1")}}),
       {"endpoint: final value \"http://w-1\" does not conform"}},
      {"not-null broken",
       W({{"name", S("web")}, {"endpoint", cty::UnknownVal(cty::Type::String(), prefixed)}}),
       W({{"name", S("web")}}),
       {"endpoint: final value null does not conform"}},
      {"known value changed",
       W({{"name", S("web")}}),
       W({{"name", S("api")}}),
       {"name: was \"web\", but now \"api\""}},
      {"null became empty",
       W({{"name", S("web")}}),
       W({{"name", S("web")}, {"size", N(0)}}),
       {"size: was null, but now 0"}},
      {"value became null",
       W({{"name", S("web")}, {"size", N(1)}}),
       W({{"name", S("web")}}),
       {"size: was 1, but now null"}},
      {"still unknown", W({{"name", S("web")}}), W({{"name", UnkS()}}), {"name: was known, but now unknown"}},
      {"map entry appeared",
       W({{"name", S("web")}, {"labels", Labels({})}}),
       W({{"name", S("web")}, {"labels", Labels({{"a", S("1")}})}}),
       {"labels[\"a\"]: new element \"a\" has appeared"}},
      {"block count changed",
       W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}}),
       W({{"name", S("web")}}),
       {"rule: block count changed from 1 to 0"}},
      {"set shrinks",
       W({{"name", S("web")}, {"port", Ports({Port(N(80), UnkS()), Port(N(80), UnkS())})}}),
       W({{"name", S("web")}, {"port", Ports({Port(N(80), S("p"))})}}),
       {}},
      {"set grows",
       W({{"name", S("web")}, {"port", Ports({Port(N(80), UnkS())})}}),
       W({{"name", S("web")}, {"port", Ports({Port(N(80), S("p")), Port(N(80), S("q"))})}}),
       {"port: block set length changed from 1 to 2"}},
      {"set element changed",
       W({{"name", S("web")}, {"port", Ports({Port(N(80), UnkS())})}}),
       W({{"name", S("web")}, {"port", Ports({Port(N(81), S("p"))})}}),
       // Problems of the planned side explain those of the actual side, which are not looked for then.
       {"planned set element {number = 80, "}},
      {"set element gone, another added",
       W({{"name", S("web")}, {"port", Ports({Port(N(80), S("p"))})}}),
       W({{"name", S("web")}, {"port", Ports({Port(N(80), S("p")), Port(N(81), S("q"))})}}),
       {"actual set element {number = 81, ", "block set length changed from 1 to 2"}},
      {"root vanished", W({{"name", S("web")}}), null_widget, {"root object was present, but now absent"}},
      {"sensitive changed",
       W({{"name", S("web")}, {"secret", S("s3cr3t")}}),
       W({{"name", S("web")}, {"secret", S("x")}}),
       {"secret: inconsistent values for sensitive attribute"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Problems got = CheckCompatible(Widget(), c.planned, c.actual);
    // Paths read as the host prints them.
    for (const auto& p : got) EXPECT_TRUE(p.starts_with(".") || p.starts_with("root")) << p;
    // Stops before the loop below, which would read past the end of c.problems if more problems
    // came back than expected.
    ASSERT_EQ(got.size(), c.problems.size()) << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_THAT(got[i], HasSubstr(c.problems[i]));
  }
}

TEST(SatisfiesRefinements, NumberBoundsAndLengths) {
  cty::Refinements r;
  // The flag in a Bound makes it inclusive: 0 meets the lower bound given true, while 10 fails the
  // upper bound given false.
  r.number_lower = cty::Refinements::Bound{cty::Number::FromInt(0), true};
  r.number_upper = cty::Refinements::Bound{cty::Number::FromInt(10), false};
  EXPECT_TRUE(SatisfiesRefinements(r, N(0)));
  EXPECT_FALSE(SatisfiesRefinements(r, N(10)));
  EXPECT_FALSE(SatisfiesRefinements(r, N(-1)));
  cty::Refinements len;
  // Length counts map entries here: no entries is below 1, and one entry lies within 1 to 2.
  len.length_lower = 1;
  len.length_upper = 2;
  EXPECT_FALSE(SatisfiesRefinements(len, Labels({})));
  EXPECT_TRUE(SatisfiesRefinements(len, Labels({{"a", S("1")}})));
}

}  // namespace
}  // namespace hostcheck
