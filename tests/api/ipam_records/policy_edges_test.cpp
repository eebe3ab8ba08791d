// The wire form and the checks of network policies, their rules, peers and protocols. Failures are shown as
// name:code (606 not in the enumeration, 619 read-only), one bracket per record's composite failure.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/v1_create_network_policy_request.h"
#include "api/ipam/ipam_models/v1_get_network_policies_response.h"
#include "api/ipam/ipam_models/v1_get_network_policy_response.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using namespace record_checks;

// Makes an inbound rule with just an action. The text is stored unchecked, so "" gives an action
// that is present and empty, which is not the same as a rule without one.
im::V1Ingress In(const char* action) { return {.Action = im::V1Action(action)}; }
im::V1Egress Out(const char* action) { return {.Action = im::V1Action(action)}; }

// Fills the policy types alone, so the other four lists of the spec stay absent and are written as
// null.
im::V1NetworkPolicySpec WithTypes(std::vector<std::optional<im::NetworkPolicySpecPolicyType>> types) {
  return {.PolicyTypes = std::move(types)};
}

// The keys whose protocol records have no fields. Protocols with ports, such as tcp and tcpUdp, do
// not belong here, because their port lists would be written as null and the {} expected below
// would not match. A new protocol without fields has to be added by hand to be covered.
const char* const kEmptyProtocolKeys[] = {"ah", "esp", "gre", "icmp", "ip6extfh", "ipip", "sctp"};

// Lists inside a spec, a peer, an address block or a protocol are written even when absent, as
// null. A priority of 0 is left out, and so is an optional record that is not set.
TEST(PolicyRecords, WriteOnlyWhatTheirRulesKeep) {
  const Case cases[] = {
      {"empty policy", [] { return Write(im::V1NetworkPolicy{}); }, "{}"},
      {"spec without lists or priority", [] { return Write(im::V1NetworkPolicySpec{}); },
       R"({"egress":null,"ingress":null,"instanceSelectors":null,"networkSelectors":null,"policyTypes":null})"},
      {"spec with five empty lists",
       [] {
         // Each of the five lists is present and empty, so each shows as [] instead of null. The
         // priority is the lowest signed 32-bit number and must come out with its sign and all its
         // digits.
         return Write(im::V1NetworkPolicySpec{.Egress = Items<im::V1Egress>({}),
                                              .Ingress = Items<im::V1Ingress>({}),
                                              .InstanceSelectors = Items<im::NetworkMatchExpression>({}),
                                              .NetworkSelectors = Items<im::NetworkMatchExpression>({}),
                                              .PolicyTypes = WithTypes({}).PolicyTypes,
                                              .Priority = -2147483648});
       },
       R"({"egress":[],"ingress":[],"instanceSelectors":[],"networkSelectors":[],"policyTypes":[],)"
       R"("priority":-2147483648})"},
      {"absent policy type written as null",
       [] {
         // The null keeps its place before "EGRESS", so the positions in the list stay the same on
         // the wire.
         return Write(WithTypes({std::nullopt, im::NetworkPolicySpecPolicyType("EGRESS")}));
       },
       R"({"egress":null,"ingress":null,"instanceSelectors":null,"networkSelectors":null,)"
       R"("policyTypes":[null,"EGRESS"]})"},
      {"protocols with only icmp", [] { return Write(im::V1Protocols{.Icmp = im::V1ProtocolIcmp{}}); },
       R"({"icmp":{}})"},
      {"protocol with ports",
       [] {
         // Ports are texts, which lets a range such as "80-90" stand beside single ports. The
         // source ports are not set and still appear as null.
         return Write(im::V1Protocols{
             .TCPUDP = im::V1ProtocolTCPUDP{.DestinationPorts = std::vector<std::string>{"80-90"}}});
       },
       R"({"tcpUdp":{"destinationPorts":["80-90"],"sourcePorts":null}})"},
      {"rule with a present empty action", [] { return Write(In("")); }, R"({"action":""})"},
      {"empty peers", [] { return Write(im::V1HostRule{}); },
       R"({"instanceSelectors":null,"ipBlock":null,"networkSelectors":null})"},
      {"address block without exceptions", [] { return Write(im::V1IPBlock{.Cidr = "10.0.0.0/8"}); },
       R"({"cidr":"10.0.0.0/8","except":null})"},
      {"list answer without results or page info", [] { return Write(im::V1GetNetworkPoliciesResponse{}); },
       R"({"results":null})"},
  };
  RunCases(cases);
}

// These records hold no data, so their presence is all they say. It has to survive reading and
// writing for each key.
TEST(PolicyRecords, AnyObjectMakesAnEmptyProtocolPresent) {
  for (const char* key : kEmptyProtocolKeys) {
    // The expectations below repeat for seven keys, so the key is added to their messages to tell
    // which one failed.
    SCOPED_TRACE(key);
    const std::string k = std::string("\"") + key + "\"";
    // For icmp, {"icmp":{"type":8,"code":[0]}} comes back as {"icmp":{}}. Members that the record
    // does not know are dropped, whatever their kind, and do not fail the read.
    EXPECT_EQ(Rewrite<im::V1Protocols>("{" + k + R"(:{"type":8,"code":[0]}})"), "{" + k + ":{}}");
    EXPECT_EQ(Rewrite<im::V1Protocols>("{" + k + ":{}}"), "{" + k + ":{}}");
    // A null means that the protocol is absent, so its key is gone from the output.
    EXPECT_EQ(Rewrite<im::V1Protocols>("{" + k + ":null}"), "{}");
    // Anything else that is not an object has to fail. Reading true or [] as presence would turn a
    // malformed body into a rule for that protocol.
    for (const char* bad : {"1", "[]", "\"\"", "true"}) {
      EXPECT_NE(ReadFailure<im::V1Protocols>("{" + k + ":" + bad + "}"), "") << bad;
    }
  }
  EXPECT_EQ(Rewrite<im::V1Protocols>("{}"), "{}");
}

// Values outside an enumeration are kept on reading, as "ingress" in lower case shows. Refusing
// them is left to the checks.
TEST(PolicyRecords, ReadingKeepsWhatTheWireTells) {
  const Case cases[] = {
      {"priority at both ends of its range",
       [] {
         return Rewrite<im::V1NetworkPolicySpec>(R"({"priority":2147483647,"policyTypes":["ingress"]})");
       },
       R"({"egress":null,"ingress":null,"instanceSelectors":null,"networkSelectors":null,)"
       R"("policyTypes":["ingress"],"priority":2147483647})"},
      {"no priority reads as 0", [] { return std::to_string(Read<im::V1NetworkPolicySpec>("{}").Priority); },
       "0"},
  };
  RunCases(cases);
  // The texts hold a priority one past its range, a quoted and a fractional one, and then wrong
  // kinds deeper down, such as a number as cidr and an object as a port list.
  for (const char* bad :
       {R"({"spec":{"priority":2147483648}})", R"({"spec":{"priority":"1"}})", R"({"spec":{"priority":1.5}})",
        R"({"spec":{"policyTypes":[1]}})", R"({"spec":{"ingress":[{"action":{}}]}})",
        R"({"spec":{"egress":[{"to":{"ipBlock":[{"cidr":10}]}}]}})",
        R"({"spec":{"ingress":[{"protocols":{"tcp":{"destinationPorts":{}}}}]}})"}) {
    // The whole policy is read, not the inner record, so each failure has to travel up through all
    // the levels above it.
    EXPECT_NE(ReadFailure<im::V1NetworkPolicy>(bad), "") << bad;
  }
}

// An absent action passes and a present empty one fails with 606, so a rule built with "" is not
// the same as one without an action.
TEST(PolicyRecords, FailuresKeepTheNamesOfTheirChecks) {
  const Case cases[] = {
      {"rule without an action", [] { return Check(im::V1Ingress{}); }, ""},
      {"rule with a present empty action", [] { return Check(Out("")); }, "[action:606]"},
      {"policy types compared case by case",
       [] {
         // "INGRESS" at position 0 passes and "ingress" at position 1 fails, which gives
         // policyTypes.1.
         return Check(WithTypes(
             {im::NetworkPolicySpecPolicyType("INGRESS"), im::NetworkPolicySpecPolicyType("ingress")}));
       },
       "[policyTypes.1:606]"},
      {"absent policy type skipped",
       [] {
         return Check(WithTypes({std::nullopt, im::NetworkPolicySpecPolicyType("EGRESS")}));
       },
       ""},
      {"third inbound rule of a policy",
       [] {
         // The brackets stand for the policy, its spec and the rule. The position of the rule is
         // not shown, unlike that of a policy type, because a rule is a record with a composite
         // failure of its own.
         return Check(im::V1NetworkPolicy{
             .Spec = im::V1NetworkPolicySpec{.Ingress = Items({In("ALLOW"), In("BLOCK"), In("allow")})}});
       },
       "[[[action:606]]]"},
      {"peers, blocks and protocols of any form",
       [] {
         // Ports and address blocks are carried as plain texts without a check of their form, so
         // neither "x" nor "not a block" is reported.
         return Check(im::V1Egress{
             .Protocols =
                 im::V1Protocols{.Gre = im::V1ProtocolGre{},
                                 .TCP = im::V1ProtocolTCP{.SourcePorts = std::vector<std::string>{"x"}}},
             .To = im::V1HostRule{.IPBlock = Items<im::V1IPBlock>({{.Cidr = "not a block"}})}});
       },
       ""},
      {"identifiers of a policy sent back",
       [] {
         return CheckRequest(im::V1CreateNetworkPolicyRequest{
             .NetworkPolicy = im::V1NetworkPolicy{.ID = "p", .StackID = "s"}});
       },
       ""},
      {"timestamps of a policy sent back",
       [] {
         // UpdatedAt is a valid date, so being set in a request is the sole reason for the
         // failure. The brackets are those of the request, the policy and its metadata.
         return CheckRequest(im::V1CreateNetworkPolicyRequest{
             .NetworkPolicy =
                 im::V1NetworkPolicy{.Metadata = im::NetworkMetadata{
                                         .UpdatedAt = oa::DateTime::FromCivil(2024, 1, 2, 3, 4, 5)}}});
       },
       "[[[updatedAt:619]]]"},
  };
  RunCases(cases);
}

// The first and the third rule are bad, but they would look the same in the short form, which
// holds no values. So the failure is opened to see which of them was kept.
TEST(PolicyRecords, TheFirstFailingRuleOfAListStandsForTheList) {
  const auto s =
      oa::Validate(im::V1NetworkPolicySpec{.Egress = Items({Out("first"), Out("BLOCK"), Out("third")})});
  // Asserted, not just expected, because the next lines take items from fixed places inside the
  // failure.
  ASSERT_EQ(Shape(s), "[[action:606]]");
  // The failure of the spec holds the composite failure of the rule, and that one holds the
  // failure of the action. The value "first" shows that the walk stopped before it reached
  // "third".
  const auto& rule = s.error().Find<oa::ValidationError>()->errors().at(0);
  EXPECT_EQ(rule.errors().at(0).value(), "first");
}

}  // namespace
