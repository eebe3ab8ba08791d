// The wire form and the checks of networks, subnets and their bodies and answers. Failures are shown as
// name:code (601 not a date-time, 606 not in the enumeration, 619 read-only), one bracket per record's
// composite failure.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/network_create_network_request.h"
#include "api/ipam/ipam_models/network_get_network_response.h"
#include "api/ipam/ipam_models/network_get_network_subnet_response.h"
#include "api/ipam/ipam_models/network_get_networks_response.h"
#include "api/ipam/ipam_models/network_update_network_request.h"
#include "api/ipam/ipam_models/network_update_network_subnet_request.h"

#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using namespace record_checks;

// Metadata whose creation time has no four-digit year, so its date-time check fails.
im::NetworkMetadata BadMetadata() { return {.CreatedAt = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0)}; }

// Builds a create request that holds a family list and nothing else. The items are optional so
// that a case can put an absent family between present ones, and the texts may be outside the
// enumeration, since building a V1IPFamily does not check them.
im::NetworkCreateNetworkRequest WithFamilies(std::vector<std::optional<im::V1IPFamily>> families) {
  return {.IPFamilies = std::move(families)};
}

// The expected texts pin how absent and empty differ. A family list that is absent is written as
// null and an empty one as [], while an unset name, metadata or map leaves no member behind.
TEST(NetworkRecords, WriteOnlyWhatTheirRulesKeep) {
  const Case cases[] = {
      {"create request without families",
       [] {
         // The labels are given as b, a and come out as a, b, and the members of the body are in
         // alphabetical order too, so the text does not depend on the order of filling. The family
         // list is not set here, yet it still shows as null.
         return Write(im::NetworkCreateNetworkRequest{
             .Metadata = im::NetworkMetadata{.Labels = im::NetworkStringMapEntry{{"b", "2"}, {"a", "1"}}},
             .Name = "n",
             .RootSubnet = "10.0.0.0/16",
             .Slug = "s"});
       },
       R"({"ipFamilies":null,"metadata":{"labels":{"a":"1","b":"2"}},"name":"n","rootSubnet":"10.0.0.0/16","slug":"s"})"},
      {"create request with an empty family list", [] { return Write(WithFamilies({})); },
       R"({"ipFamilies":[]})"},
      {"create request with an absent family",
       [] {
         // An absent item keeps its place in the list as null: two items go in and two come out.
         // Dropping it would shift the positions that later failure names rely on.
         return Write(WithFamilies({im::V1IPFamily("IPv4"), std::nullopt}));
       },
       R"({"ipFamilies":["IPv4",null]})"},
      {"network without an identifier number", [] { return Write(im::NetworkNetwork{.ID = "n1"}); },
       R"({"id":"n1","ipFamilies":null})"},
      {"update request with only a name", [] { return Write(im::NetworkUpdateNetworkRequest{.Name = "n"}); },
       R"({"name":"n"})"},
      {"update request whose metadata empties the labels and annotations",
       [] {
         // Both maps are present but empty, so they are written as {}. The next case leaves them
         // absent and gets no member at all, which lets an update tell emptied labels from labels
         // it does not mention.
         return Write(im::NetworkUpdateNetworkRequest{
             .Metadata = im::NetworkUpdateNetworkMetadata{.Annotations = im::NetworkStringMapEntry{},
                                                          .Labels = im::NetworkStringMapEntry{},
                                                          .Version = "3"},
             .Name = "n"});
       },
       R"({"metadata":{"annotations":{},"labels":{},"version":"3"},"name":"n"})"},
      {"update request whose metadata holds no maps",
       [] {
         // Unlike the family list of a create request, an absent map is not written as null, so
         // the metadata comes down to its version.
         return Write(im::NetworkUpdateNetworkRequest{
             .Metadata = im::NetworkUpdateNetworkMetadata{.Version = "3"}, .Name = "n"});
       },
       R"({"metadata":{"version":"3"},"name":"n"})"},
      {"envelope without a network", [] { return Write(im::NetworkGetNetworkResponse{}); }, "{}"},
      {"envelope with an empty subnet",
       [] { return Write(im::NetworkUpdateNetworkSubnetRequest{.Subnet = im::NetworkNetworkSubnet{}}); },
       R"({"subnet":{}})"},
      {"list answer without results", [] { return Write(im::NetworkGetNetworksResponse{}); },
       R"({"results":null})"},
  };
  RunCases(cases);
}

// Rewrite reads the text and writes the result again, so an expected text also holds what the
// writer adds. The identifier case reads a body without families and gets "ipFamilies":null back.
TEST(NetworkRecords, ReadingKeepsWhatTheWireTells) {
  const Case cases[] = {
      {"families outside the enumeration kept",
       [] { return Rewrite<im::NetworkNetwork>(R"({"ipFamilies":["ipv4","X"]})"); },
       R"({"ipFamilies":["ipv4","X"]})"},
      {"identifier number at the top of its range",
       [] { return Rewrite<im::NetworkNetwork>(R"({"virtualNetworkIdentifier":2147483647})"); },
       R"({"ipFamilies":null,"virtualNetworkIdentifier":2147483647})"},
      {"identifier number past its range",
       [] {
         // 2147483648 is one more than the largest signed 32-bit number, which the case above
         // reads and writes unchanged. The read has to fail instead of wrapping to a negative
         // number. The wording of the failure is not compared, just whether there is one.
         return ReadFailure<im::NetworkNetwork>(R"({"virtualNetworkIdentifier":2147483648})").empty()
                    ? "read"
                    : "fails";
       },
       "fails"},
      {"empty envelope leaves the object absent",
       [] {
         // The response starts with a subnet in it on purpose. Were it empty from the start, the
         // case would pass even if reading "{}" left old members alone.
         im::NetworkGetNetworkSubnetResponse r{.Subnet = im::NetworkNetworkSubnet{}};
         EXPECT_TRUE(oa::UnmarshalBinary("{}", r));
         return r.Subnet ? "present" : "absent";
       },
       "absent"},
      {"list answer with empty results and page info",
       [] {
         // The empty list stays [] and does not turn into null, and the count is a text, so "0" is
         // kept where a number 0 might be left out as empty. The page info moves to the front
         // because members are written in alphabetical order.
         return Rewrite<im::NetworkGetNetworksResponse>(R"({"results":[],"pageInfo":{"totalCount":"0"}})");
       },
       R"({"pageInfo":{"totalCount":"0"},"results":[]})"},
  };
  RunCases(cases);
}

// An empty text means that the checks passed. A failure of a list item that is a plain value
// carries its position, counted from 0, while a failure inside a nested record shows as one more
// pair of brackets.
TEST(NetworkRecords, FailuresKeepTheNamesOfTheirChecks) {
  const Case cases[] = {
      {"second family bad",
       [] {
         // The first family passes and "ipv6" at position 1 fails, hence ipFamilies.1. The
         // comparison minds upper and lower case: "IPv6" passes two cases further down.
         return Check(WithFamilies({im::V1IPFamily("IPv4"), im::V1IPFamily("ipv6")}));
       },
       "[ipFamilies.1:606]"},
      {"first bad family ends the walk",
       [] {
         // Both families are bad, yet position 0 alone is named, because the walk over the list
         // stops at its first failure.
         return Check(WithFamilies({im::V1IPFamily("ipv4"), im::V1IPFamily("ipv6")}));
       },
       "[ipFamilies.0:606]"},
      {"absent family skipped",
       [] {
         // The absent family at position 0 is passed over instead of being compared with the
         // enumeration, and the walk goes on to the valid one after it.
         return Check(WithFamilies({std::nullopt, im::V1IPFamily("IPv6")}));
       },
       ""},
      {"network families are not checked",
       [] { return Check(im::NetworkNetwork{.IPFamilies = std::vector<std::string>{"ipv4"}}); }, ""},
      {"bad metadata of a network inside an answer",
       [] {
         // From the inside out, the brackets belong to the metadata, the network and the answer.
         // The year 10000 set by BadMetadata gives the 601.
         return Check(
             im::NetworkGetNetworkResponse{.Network = im::NetworkNetwork{.Metadata = BadMetadata()}});
       },
       "[[[createdAt:601]]]"},
      {"first failing network of a page only",
       [] {
         // The absent network is skipped, the second fails on its creation time and ends the walk.
         // The third would show as updatedAt:601, so its absence from the text proves the stop.
         // The list itself adds no bracket: the three are answer, network and metadata.
         return Check(im::NetworkGetNetworksResponse{
             .Results = std::vector<std::optional<im::NetworkNetwork>>{
                 std::nullopt, im::NetworkNetwork{.Metadata = BadMetadata(), .Name = "first"},
                 im::NetworkNetwork{.Metadata = im::NetworkMetadata{.UpdatedAt = BadMetadata().CreatedAt}}}});
       },
       "[[[createdAt:601]]]"},
      {"timestamps of a subnet sent back",
       [] {
         // The creation time is a valid date here, so what fails is its being set at all in a
         // request. The identifier and the stack identifier next to it raise nothing.
         return CheckRequest(im::NetworkUpdateNetworkSubnetRequest{
             .Subnet = im::NetworkNetworkSubnet{
                 .ID = "s1",
                 .Metadata = im::NetworkMetadata{.CreatedAt = oa::DateTime::FromCivil(2024, 1, 2, 3, 4, 5)},
                 .StackID = "st"}});
       },
       "[[[createdAt:619]]]"},
      {"identifiers of a network sent back",
       [] {
         // Identifiers are not read-only to the checks, so an object that was read from the API
         // can be sent back with them in place, as long as its timestamps are cleared.
         return CheckRequest(
             im::NetworkGetNetworkResponse{.Network = im::NetworkNetwork{.ID = "n", .StackID = "s"}});
       },
       ""},
  };
  RunCases(cases);
}

}  // namespace
