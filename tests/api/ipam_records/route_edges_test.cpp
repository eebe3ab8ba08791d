// The wire form and the checks of routes, their selectors and statuses. Failures are shown as name:code (606
// not in the enumeration, 619 read-only), one bracket per record's composite failure.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/network_create_route_request.h"
#include "api/ipam/ipam_models/network_get_routes_response.h"
#include "api/ipam/ipam_models/network_update_route_request.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using namespace record_checks;

// Stores the text as it is, so a case can hold a state outside the enumeration. With "" the state
// is present and empty, which is written and checked differently from an absent one.
im::NetworkRouteStatus WithState(const char* state) { return {.State = im::RouteStatusState(state)}; }

// Takes plain statuses, and Items makes the optional list that the field needs. All of them are
// present; absent ones come from reading a null, as in the test of reading below.
im::NetworkRoute WithStatuses(std::initializer_list<im::NetworkRouteStatus> statuses) {
  return {.Statuses = Items(statuses)};
}

// The four lists of a route and the addresses of a status are written as null when absent, while
// texts and nested records that are not set leave no member.
TEST(RouteRecords, WriteOnlyWhatTheirRulesKeep) {
  const Case cases[] = {
      {"empty route", [] { return Write(im::NetworkRoute{}); },
       R"({"destinationNetworks":null,"destinationPrefixes":null,"gatewaySelectors":null,"statuses":null})"},
      {"route as the resource builds it",
       [] {
         // The gateway selectors are present and empty, so they show as [], beside the destination
         // networks and the statuses, which are not set and show as null.
         return Write(im::NetworkRoute{.DestinationPrefixes = std::vector<std::string>{"10.1.0.0/16"},
                                       .GatewaySelectors = Items<im::RouteGatewaySelector>({}),
                                       .Metadata = im::NetworkMetadata{.Version = "3"},
                                       .Name = "r",
                                       .NetworkID = "n1",
                                       .Slug = "s"});
       },
       R"({"destinationNetworks":null,"destinationPrefixes":["10.1.0.0/16"],"gatewaySelectors":[],)"
       R"("metadata":{"version":"3"},"name":"r","networkId":"n1","slug":"s","statuses":null})"},
      {"gateway selector with one term",
       [] {
         // The inner term keeps the same rule at its own level: its values are not set, so they
         // are written as null next to the key and the operator.
         return Write(im::RouteGatewaySelector{
             .InterfaceSelectors = Items<im::NetworkMatchExpression>({{.Key = "role", .Operator = "In"}})});
       },
       R"({"interfaceSelectors":[{"key":"role","operator":"In","values":null}]})"},
      {"status without a state", [] { return Write(im::NetworkRouteStatus{.Region = "eu"}); },
       R"({"gatewayIps":null,"region":"eu"})"},
      {"status with a present empty state", [] { return Write(WithState("")); },
       R"({"gatewayIps":null,"state":""})"},
      {"empty network selector", [] { return Write(im::RouteNetworkSelector{}); }, "{}"},
      {"envelope without a route", [] { return Write(im::NetworkUpdateRouteRequest{}); }, "{}"},
  };
  RunCases(cases);
}

// Nulls in a list keep their places, and a state is taken as it came as long as it is a text. A
// number in its place fails the read.
TEST(RouteRecords, ReadingKeepsWhatTheWireTells) {
  const Case cases[] = {
      {"null statuses are absent items",
       [] { return Rewrite<im::NetworkRoute>(R"({"statuses":[null,{"state":"RUNNING"},null]})"); },
       R"({"destinationNetworks":null,"destinationPrefixes":null,"gatewaySelectors":null,)"
       R"("statuses":[null,{"gatewayIps":null,"state":"RUNNING"},null]})"},
      {"a state outside its list is read as it came",
       [] { return Rewrite<im::NetworkRouteStatus>(R"({"state":"running"})"); },
       R"({"gatewayIps":null,"state":"running"})"},
      {"list answer without results or page info", [] { return Rewrite<im::NetworkGetRoutesResponse>("{}"); },
       R"({"results":null})"},
      {"a state given as a number",
       [] { return ReadFailure<im::NetworkRouteStatus>(R"({"state":1})").empty() ? "read" : "fails"; },
       "fails"},
  };
  RunCases(cases);
  // Checks a record that came from the reader, not one built by hand: the null status is skipped,
  // and an empty region without a state raises nothing.
  EXPECT_EQ(Check(Read<im::NetworkRoute>(R"({"statuses":[null,{"region":""}]})")), "");
}

// A state that is absent is not checked, but one that is present has to match the list exactly, so
// "running" and "" both give 606.
TEST(RouteRecords, FailuresKeepTheNamesOfTheirChecks) {
  const Case cases[] = {
      {"absent state", [] { return Check(im::NetworkRouteStatus{}); }, ""},
      {"running", [] { return Check(WithState("RUNNING")); }, ""},
      {"lower case", [] { return Check(WithState("running")); }, "[state:606]"},
      {"present empty state", [] { return Check(WithState("")); }, "[state:606]"},
      {"second status of a route inside a create body",
       [] {
         // The second state differs from an allowed one by a trailing space and the third is not
         // in the list at all, yet one failure is shown. The brackets belong to the body, the
         // route and the status.
         return Check(im::NetworkCreateRouteRequest{
             .Route = WithStatuses({WithState("RUNNING"), WithState("NO_GATEWAY "), WithState("x")})});
       },
       "[[[state:606]]]"},
      {"prefixes, regions and selector terms of any form",
       [] {
         // Prefixes, regions and selector terms have no checks of their own, so even an empty term
         // and an empty prefix are accepted.
         return Check(im::NetworkRoute{.DestinationPrefixes = std::vector<std::string>{"not a prefix", ""},
                                       .GatewaySelectors = Items<im::RouteGatewaySelector>(
                                           {{.InterfaceSelectors = Items<im::NetworkMatchExpression>({{}})}}),
                                       .Statuses = Items<im::NetworkRouteStatus>({{.Region = ""}})});
       },
       ""},
      {"timestamps of a route sent back",
       [] {
         // Two brackets instead of three, because the route is checked directly and not inside a
         // body: one for the route and one for its metadata.
         return CheckRequest(im::NetworkRoute{
             .Metadata = im::NetworkMetadata{.CreatedAt = oa::DateTime::FromCivil(2024, 1, 2, 3, 4, 5)}});
       },
       "[[createdAt:619]]"},
      {"identifiers and statuses of a route sent back",
       [] {
         // The helper fills nothing but the statuses, so the identifiers are set afterwards. None
         // of them is read-only to the request check, unlike the timestamps in the case before.
         auto route = WithStatuses({WithState("RUNNING")});
         route.ID = "r1";
         route.StackID = "s1";
         return CheckRequest(route);
       },
       ""},
  };
  RunCases(cases);
}

TEST(RouteRecords, AnEnumerationFailureCarriesTheAllowedValuesInOrder) {
  const auto s = oa::Validate(WithState("running"));
  // A result that is true means valid and has no failure to look into, so the test has to stop
  // here in that case.
  ASSERT_FALSE(s);
  // The status is checked by itself, so the first item is the failure of the state and there is no
  // nested record to open.
  const auto& state = s.error().Find<oa::ValidationError>()->errors().at(0);
  EXPECT_EQ(state.code(), oa::kCodeEnum);
  EXPECT_EQ(state.in(), "body");
  // The failure carries the text as it was given, in lower case, so that a message can show what
  // was refused.
  EXPECT_EQ(state.value(), "running");
  // Vectors are equal only if their items match one by one, so changing the order of the
  // enumeration breaks this as surely as adding or removing a value.
  EXPECT_EQ(state.values(),
            (std::vector<std::string>{"ROUTE_STATUS_UNSPECIFIED", "RUNNING", "NO_GATEWAY", "DELETING"}));
}

}  // namespace
