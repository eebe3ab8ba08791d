/*
 * Checks how ProposedNew merges a prior object and a configuration of the Widget schema into the
 * value proposed to a provider. The configuration decides, and the prior fills in only computed
 * attributes that the configuration leaves null. List blocks find their prior element by index,
 * set blocks by content. Most tests compare the whole result, so an attribute wrongly kept or
 * dropped anywhere fails them.
 */
#include "tests/support/hostcheck/proposed_new.h"

#include <gtest/gtest.h>

#include "tests/hostcheck/fixture.h"

namespace hostcheck {
namespace {

using namespace fixture;

// With a null prior there is nothing to carry over, so id, endpoint and the rule's weight stay
// null and the result equals the configuration itself.
TEST(ProposedNew, CreateIsTheConfigurationWithComputedAttributesNull) {
  cty::Value config = W({{"name", S("web")}, {"rule", Rules({Rule(S("/"), NullN())})}});
  EXPECT_EQ(ProposedNew(Widget(), cty::NullVal(ImpliedType(Widget())), config), config);
}

// Rules pair by index: the first keeps weight 10, the second takes the configured "/b" and 5 over
// "/a" and 20, and the third has no prior element, so its weight stays null. Ports pair by
// content: 443 finds "p-443" although 80 is gone, and 8080 finds nothing.
TEST(ProposedNew, UpdateKeepsPriorValuesOfUnsetComputedAttributesOnly) {
  cty::Value prior = W({{"id", S("w-1")},
                        {"endpoint", S("https://w-1")},
                        {"name", S("web")},
                        {"size", N(3)},
                        {"rule", Rules({Rule(S("/"), N(10)), Rule(S("/a"), N(20))})},
                        {"port", Ports({Port(N(80), S("p-80")), Port(N(443), S("p-443"))})}});
  // size is dropped from the configuration, the second rule's weight is set, a third rule and a port are new.
  cty::Value config =
      W({{"name", S("web")},
         {"rule", Rules({Rule(S("/"), NullN()), Rule(S("/b"), N(5)), Rule(S("/c"), NullN())})},
         {"port", Ports({Port(N(443), NullS()), Port(N(8080), NullS())})}});
  // size is absent here, so it is null: it is optional but not computed, and its prior 3 must not
  // survive.
  cty::Value want = W({{"id", S("w-1")},
                       {"endpoint", S("https://w-1")},
                       {"name", S("web")},
                       {"rule", Rules({Rule(S("/"), N(10)), Rule(S("/b"), N(5)), Rule(S("/c"), NullN())})},
                       {"port", Ports({Port(N(443), S("p-443")), Port(N(8080), NullS())})}});
  EXPECT_EQ(ProposedNew(Widget(), prior, config), want);
}

// A configured set element continues a prior one when every difference is a computed attribute that the
// configuration leaves null; an optional + computed value the configuration sets must then be equal.
TEST(ProposedNew, SetElementsPairWithPriorOnesThatDifferOnlyInWhatTheConfigurationLeavesToTheProvider) {
  cty::Value prior = W({{"id", S("w-1")},
                        {"name", S("web")},
                        {"port", Ports({Port(N(80), S("p-80"), S("tcp")), Port(N(443), S("p-443"), S("tcp")),
                                        Port(N(53), S("p-53"), S("udp"))})}});
  // Port 80 sets the same protocol as before and keeps its uid. Port 443 leaves protocol null and
  // takes both "tcp" and "p-443". Port 53 sets "tcp" where the prior has "udp", so it counts as a
  // new element and its uid stays null.
  cty::Value config = W({{"name", S("web")},
                         {"port", Ports({Port(N(80), NullS(), S("tcp")), Port(N(443), NullS(), NullS()),
                                         Port(N(53), NullS(), S("tcp"))})}});
  cty::Value want = W({{"id", S("w-1")},
                       {"name", S("web")},
                       {"port", Ports({Port(N(80), S("p-80"), S("tcp")), Port(N(443), S("p-443"), S("tcp")),
                                       Port(N(53), NullS(), S("tcp"))})}});
  EXPECT_EQ(ProposedNew(Widget(), prior, config), want);
}

// A block is not kept the way a computed attribute is, even though the rule inside it has a
// computed weight. The proposal holds an empty list, not a null one.
TEST(ProposedNew, ABlockLeftOutIsProposedEmptyWhateverThePriorHeld) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Value proposed = ProposedNew(Widget(), prior, W({{"name", S("web")}}));
  EXPECT_EQ(proposed.Attr("rule")->Length(), 0u);
}

// Unknown is not the same as unset: id is computed and has the prior "w-1", yet the configured
// unknown wins. An unknown block list is likewise passed on whole, not merged with the prior rule.
TEST(ProposedNew, UnknownsInConfigurationPassThrough) {
  cty::Type rules = ImpliedType(Nested(Widget(), "rule"));
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}, {"rule", Rules({Rule(S("/"), N(1))})}});
  cty::Value config = W({{"name", UnkS()}, {"id", UnkS()}, {"rule", cty::UnknownVal(rules)}});
  cty::Value want = W({{"name", UnkS()}, {"id", UnkS()}, {"rule", cty::UnknownVal(rules)}});
  EXPECT_EQ(ProposedNew(Widget(), prior, config), want);
}

// A null configuration asks for removal, so not even the computed id is carried over.
TEST(ProposedNew, NullConfigurationProposesNull) {
  cty::Value prior = W({{"id", S("w-1")}, {"name", S("web")}});
  EXPECT_TRUE(ProposedNew(Widget(), prior, cty::NullVal(ImpliedType(Widget()))).IsNull());
}

}  // namespace
}  // namespace hostcheck
