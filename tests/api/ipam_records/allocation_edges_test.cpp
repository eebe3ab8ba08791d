// The wire form and the checks of allocations, their conditions and reclaim policies.
// Failures are shown as name:code (601 not a date-time, 606 not in the enumeration, 619 read-only), one
// bracket per record's composite failure.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/v1_create_allocation_request.h"
#include "api/ipam/ipam_models/v1_get_allocations_response.h"
#include "api/ipam/ipam_models/v1_update_allocation_request.h"
#include "tests/api/ipam_records/allocation_parts.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using namespace record_checks;
using namespace allocation_parts;

// Gives the zero instant a word of its own, so that the cases below can tell it from the epoch,
// which an empty string reads as.
std::string TransitionTime(std::string_view json) {
  const auto c = Read<im::V1Condition>(json);
  return c.LastTransitionTime.IsZero() ? "zero" : c.LastTransitionTime.String();
}

TEST(AllocationRecords, WriteOnlyWhatTheirRulesKeep) {
  // Two rules meet in these cases. An unset optional field leaves no key at all, while a list
  // without a value is still written, as null. An empty spec therefore gives only the selectors
  // key, and its prefix length of 0 does not appear.
  const Case cases[] = {
      {"empty allocation", [] { return Write(im::V1Allocation{}); }, "{}"},
      {"empty spec", [] { return Write(im::V1AllocationSpec{}); }, R"({"selectors":null})"},
      {"empty status", [] { return Write(im::V1AllocationStatus{}); }, R"({"conditions":null})"},
      {"update body with a reclaim policy only",
       [] {
         // Although only the reclaim policy is set in the spec, the selectors key comes along as
         // null, because the list rule applies wherever a spec is present.
         return Write(im::V1UpdateAllocationRequest{
             .Allocation = im::V1Allocation{
                 .Metadata = im::Metav1Metadata{.Labels = im::Metav1StringMapEntry{{"a", "1"}}},
                 .Name = "a",
                 .Spec = im::V1AllocationSpec{.ReclaimPolicy = Reclaim("RETAIN")}}});
       },
       R"({"allocation":{"metadata":{"labels":{"a":"1"}},"name":"a",)"
       R"("spec":{"reclaimPolicy":{"action":"RETAIN"},"selectors":null}}})"},
      {"present empty family", [] { return Write(WithFamily("")); }, R"({"ipFamily":"","selectors":null})"},
      {"condition at the zero instant", [] { return Write(im::V1Condition{}); },
       R"({"lastTransitionTime":"0001-01-01T00:00:00.000Z"})"},
      {"reclaim policy with a present empty action", [] { return Write(Reclaim("")); }, R"({"action":""})"},
      {"list answer without results", [] { return Write(im::V1GetAllocationsResponse{}); },
       R"({"results":null})"},
  };
  RunCases(cases);
}

TEST(AllocationRecords, ReadingKeepsWhatTheWireTells) {
  // Null and a missing key both leave the transition time at zero, but an empty string is a value
  // and reads as 1970-01-01. Mixing up the two would turn an unset time into a real one.
  const Case cases[] = {
      {"zero instant reads back as zero",
       [] { return TransitionTime(R"({"lastTransitionTime":"0001-01-01T00:00:00.000Z"})"); }, "zero"},
      {"null transition time", [] { return TransitionTime(R"({"lastTransitionTime":null})"); }, "zero"},
      {"no transition time", [] { return TransitionTime("{}"); }, "zero"},
      {"empty transition time is the epoch", [] { return TransitionTime(R"({"lastTransitionTime":""})"); },
       "1970-01-01T00:00:00.000Z"},
      {"no prefix length reads as 0",
       [] { return std::to_string(Read<im::V1AllocationSpec>("{}").PrefixLength); }, "0"},
      {"prefix length 24", [] { return Rewrite<im::V1AllocationSpec>(R"({"prefixLength":24})"); },
       R"({"prefixLength":24,"selectors":null})"},
      {"list answer with null results",
       [] { return Rewrite<im::V1GetAllocationsResponse>(R"({"results":null})"); }, R"({"results":null})"},
  };
  RunCases(cases);
  // Each text breaks one type rule: a quoted number, a fraction, 2147483648 (one more than a
  // signed 32-bit integer holds), a number where the family is text, and a word as a timestamp.
  // All are read as a whole allocation, so the failure has to come up from the nested record.
  for (const char* bad : {R"({"spec":{"prefixLength":"24"}})", R"({"spec":{"prefixLength":24.5}})",
                          R"({"spec":{"prefixLength":2147483648}})", R"({"spec":{"ipFamily":4}})",
                          R"({"status":{"conditions":[{"lastTransitionTime":"yesterday"}]}})"}) {
    // An empty text stands for a successful read, so any message at all counts as the expected
    // refusal.
    EXPECT_NE(ReadFailure<im::V1Allocation>(bad), "") << bad;
  }
  // The epoch that an empty string turns into is a valid date-time, so the later check finds
  // nothing to report.
  EXPECT_EQ(Check(Read<im::V1Condition>(R"({"lastTransitionTime":""})")), "");
}

TEST(AllocationRecords, FailuresKeepTheNamesOfTheirChecks) {
  // Presence decides whether an enumeration is checked: an absent action passes, while a present
  // empty one fails with 606. The match is also case-sensitive, so RETAIN passes and retain does
  // not.
  const Case cases[] = {
      {"retain", [] { return Check(Reclaim("RETAIN")); }, ""},
      {"lower-case action", [] { return Check(Reclaim("retain")); }, "[action:606]"},
      {"present empty action", [] { return Check(Reclaim("")); }, "[action:606]"},
      {"absent action", [] { return Check(im::V1ReclaimPolicy{.IdleRetentionPeriod = "forever"}); }, ""},
      {"condition status", [] { return Check(WithStatus("TRUE")); }, "[status:606]"},
      {"condition at the zero instant", [] { return Check(im::V1Condition{}); }, ""},
      {"condition past year 9999",
       [] {
         // The date-time format has four digits for the year, so 10000 is the first year that no
         // longer fits.
         return Check(im::V1Condition{.LastTransitionTime = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0)});
       },
       "[lastTransitionTime:601]"},
      {"spec family", [] { return Check(WithFamily("IP_FAMILY_UNSPECIFIED")); }, "[ipFamily:606]"},
      {"bad action in the settings of a create body",
       [] {
         // Each record on the way adds a bracket: request, allocation, spec and reclaim policy
         // make four around the failing action.
         return Check(im::V1CreateAllocationRequest{
             .Allocation = im::V1Allocation{.Spec = im::V1AllocationSpec{.ReclaimPolicy = Reclaim("KEEP")}}});
       },
       "[[[[action:606]]]]"},
      {"free texts and numbers of any form",
       [] {
         // An empty class, a negative prefix length and a meaningless retention period all pass,
         // so a caller cannot count on these checks to catch them.
         return Check(im::V1AllocationSpec{.AllocationClass = "",
                                           .PrefixLength = -1,
                                           .ReclaimPolicy = im::V1ReclaimPolicy{.IdleRetentionPeriod = "?"}});
       },
       ""},
      {"timestamps of an allocation sent back",
       [] {
         // All three timestamps are reported together, so the check does not stop at the first
         // failure. The two brackets are the allocation and its metadata.
         return CheckRequest(im::V1Allocation{.Metadata = im::Metav1Metadata{.CreatedAt = kCreated,
                                                                             .DeleteRequestedAt = kCreated,
                                                                             .UpdatedAt = kCreated}});
       },
       "[[createdAt:619,deleteRequestedAt:619,updatedAt:619]]"},
      {"identifiers and status of an allocation sent back",
       [] {
         // No failure is expected here although the condition's status is outside the enumeration:
         // CheckRequest reports fields that must not be sent, and neither the identifiers nor the
         // status count among them.
         return CheckRequest(
             im::V1Allocation{.ID = "a",
                              .StackID = "s",
                              .Status = im::V1AllocationStatus{.Conditions = Items({WithStatus("bad")})}});
       },
       ""},
  };
  RunCases(cases);
}

}  // namespace
