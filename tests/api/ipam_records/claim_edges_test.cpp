// The wire form and the checks of allocation claims, their allocation choice, status and resource binding.
// Failures are shown as name:code (606 not in the enumeration, 619 read-only), one bracket per record's
// composite failure.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/v1_create_allocation_claim_request.h"
#include "api/ipam/ipam_models/v1_get_allocation_claims_response.h"
#include "api/ipam/ipam_models/v1_update_allocation_claim_request.h"
#include "tests/api/ipam_records/allocation_parts.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
using namespace record_checks;
using namespace allocation_parts;

TEST(AllocationClaimRecords, WriteOnlyWhatTheirRulesKeep) {
  // A missing list and an empty list stay distinct on the wire: the selector's terms are written
  // as null when unset and as [] when set to no elements.
  const Case cases[] = {
      {"empty claim", [] { return Write(im::V1AllocationClaim{}); }, "{}"},
      {"selector without terms",
       [] {
         return Write(im::AllocationClaimSpecAllocationClaimSpecAllocationSelector{.AllocationClass = "c"});
       },
       R"({"allocationClass":"c","matchExpressions":null})"},
      {"selector with an empty term list",
       [] {
         // The element type is spelled out because an empty braced list gives the compiler nothing
         // to deduce it from.
         return Write(im::AllocationClaimSpecAllocationClaimSpecAllocationSelector{
             .MatchExpressions = Items<im::Metav1MatchExpression>({})});
       },
       R"({"matchExpressions":[]})"},
      {"allocation choice of all three kinds",
       [] {
         // Nothing picks one kind over the others: whatever is set gets written. The selector has
         // no content but is present, so it appears with its null term list, and the template's
         // spec brings its own null selectors.
         return Write(im::AllocationClaimSpecAllocationClaimSpecAllocation{
             .Name = "pool",
             .Selector = im::AllocationClaimSpecAllocationClaimSpecAllocationSelector{},
             .Template = im::V1Allocation{.Spec = im::V1AllocationSpec{.PrefixLength = 28}}});
       },
       R"({"name":"pool","selector":{"matchExpressions":null},"template":{"spec":{"prefixLength":28,"selectors":null}}})"},
      {"update body with a name, metadata and a reclaim policy",
       [] {
         // Unlike the spec of an allocation, the spec of a claim has no list that must be written,
         // so only the reclaim policy appears in it.
         return Write(im::V1UpdateAllocationClaimRequest{
             .AllocationClaim = im::V1AllocationClaim{
                 .Metadata = im::Metav1Metadata{.Annotations = im::Metav1StringMapEntry{{"k", "v"}}},
                 .Name = "c",
                 .Spec = im::V1AllocationClaimSpec{.ReclaimPolicy = Reclaim("DELETE")}}});
       },
       R"({"allocationClaim":{"metadata":{"annotations":{"k":"v"}},"name":"c",)"
       R"("spec":{"reclaimPolicy":{"action":"DELETE"}}}})"},
      {"empty resource reference", [] { return Write(im::V1TypedResourceReference{}); }, "{}"},
      {"status without conditions",
       [] { return Write(im::V1AllocationClaimStatus{.Prefix = "10.0.0.0/28"}); },
       R"({"conditions":null,"prefix":"10.0.0.0/28"})"},
  };
  RunCases(cases);
}

TEST(AllocationClaimRecords, ReadingKeepsWhatTheWireTells) {
  // Reading and writing again is not always an exact copy. A missing results key comes back as
  // null, and a prefix length of 0 disappears because 0 is also the unset value. An empty list
  // stays empty, and an unknown family is kept as it came, since reading does not check the
  // enumeration.
  const Case cases[] = {
      {"list answer without results", [] { return Rewrite<im::V1GetAllocationClaimsResponse>("{}"); },
       R"({"results":null})"},
      {"list answer with empty results",
       [] { return Rewrite<im::V1GetAllocationClaimsResponse>(R"({"results":[]})"); }, R"({"results":[]})"},
      {"family outside its list read as it came",
       [] { return Rewrite<im::V1AllocationClaimSpec>(R"({"ipFamily":"ipv4","prefixLength":0})"); },
       R"({"ipFamily":"ipv4"})"},
  };
  RunCases(cases);
  // A quoted number is refused during reading, before any check runs, even when it sits inside the
  // nested spec.
  EXPECT_NE(ReadFailure<im::V1AllocationClaim>(R"({"spec":{"prefixLength":"28"}})"), "");
}

TEST(AllocationClaimRecords, FailuresKeepTheNamesOfTheirChecks) {
  const Case cases[] = {
      {"empty claim", [] { return Check(im::V1AllocationClaim{}) + CheckRequest(im::V1AllocationClaim{}); },
       ""},
      {"bad family in the settings",
       [] {
         // Two brackets, for the claim and its spec. The family must match an enumeration value
         // exactly, so this short lower-case form fails.
         return Check(
             im::V1AllocationClaim{.Spec = im::V1AllocationClaimSpec{.IPFamily = im::V1IPFamily("ipv6")}});
       },
       "[[ipFamily:606]]"},
      {"third condition of the status",
       [] {
         // The first condition is valid and the second has no status, which passes as absent, so
         // only the third fails. The brackets stand for claim, status and condition; the list adds
         // none, and the text does not tell which element failed.
         return Check(im::V1AllocationClaim{
             .Status = im::V1AllocationClaimStatus{
                 .Conditions = Items(
                     {WithStatus("CONDITION_STATUS_TRUE"), {}, WithStatus("CONDITION_STATUS_MAYBE")})}});
       },
       "[[[status:606]]]"},
      {"all three kinds of allocation choice",
       [] {
         // The checks do not treat the kinds as exclusive, so setting all three at once passes,
         // just as it is written in full.
         return Check(im::AllocationClaimSpecAllocationClaimSpecAllocation{
             .Name = "pool",
             .Selector = im::AllocationClaimSpecAllocationClaimSpecAllocationSelector{},
             .Template = im::V1Allocation{}});
       },
       ""},
      {"bad family in the template's spec",
       [] {
         // The longest chain of records here: request, claim, claim spec, allocation choice,
         // template and the template's spec give six brackets. A level that failed to pass its
         // check on to the next would make this result empty.
         return Check(im::V1CreateAllocationClaimRequest{
             .AllocationClaim =
                 im::V1AllocationClaim{.Spec = im::V1AllocationClaimSpec{
                                           .Allocation = im::AllocationClaimSpecAllocationClaimSpecAllocation{
                                               .Template = im::V1Allocation{.Spec = WithFamily("IPV4")}}}}});
       },
       "[[[[[[ipFamily:606]]]]]]"},
      {"timestamps of the template sent back",
       [] {
         // The template is a full allocation, so its read-only timestamps are refused inside a
         // claim too. The four brackets are claim spec, allocation choice, template and metadata.
         return CheckRequest(im::V1AllocationClaimSpec{
             .Allocation = im::AllocationClaimSpecAllocationClaimSpecAllocation{
                 .Template = im::V1Allocation{.Metadata = im::Metav1Metadata{.CreatedAt = kCreated}}}});
       },
       "[[[[createdAt:619]]]]"},
      {"a resource reference of any type",
       [] {
         // The type of a reference is free text without an enumeration, so even a question mark
         // passes.
         return Check(
             im::V1AllocationClaimSpec{.ResourceBinding = im::V1TypedResourceReference{.Type = "?"}});
       },
       ""},
  };
  RunCases(cases);
}

}  // namespace
