// The small records that several record tables of the workload and networking APIs share.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/metav1_match_expression.h"
#include "api/ipam/ipam_models/metav1_metadata.h"
#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/pagination_page_info.h"
#include "api/ipam/ipam_models/v1_ip_family.h"
#include "api/workload/workload_models/pagination_page_info.h"
#include "api/workload/workload_models/v1_ip_family.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_metadata.h"
#include "tests/api/models/json_helpers.h"

namespace oa = sdk::openapi;

namespace {

using json_helpers::Read;
using json_helpers::Write;

// Gives the names of the failures directly inside the composite, in the order the check reported
// them, and an empty list when the check passed. The name of the outer failure is not included.
// Callers compare the whole list, so an extra failure or a changed order fails them too.
std::vector<std::string> FailureNames(const sdk::Status& s) {
  std::vector<std::string> names;
  if (s) return names;
  const auto* f = s.error().Find<oa::ValidationError>();
  EXPECT_NE(f, nullptr);
  for (const auto& e : f->errors()) names.push_back(e.name());
  return names;
}

// Records that look alike stay distinct types, both between the two APIs and between the two
// families inside ipam_models. Turning one into an alias of another stops the build here.
static_assert(!std::is_same_v<workload_models::V1IPFamily, ipam_models::V1IPFamily>);
static_assert(!std::is_same_v<workload_models::PaginationPageInfo, ipam_models::PaginationPageInfo>);
static_assert(!std::is_same_v<ipam_models::NetworkMatchExpression, ipam_models::Metav1MatchExpression>);
static_assert(!std::is_same_v<ipam_models::NetworkStringMapEntry, ipam_models::Metav1StringMapEntry>);

TEST(MatchExpression, ValuesAreAlwaysWritten) {
  workload_models::V1MatchExpression e;
  e.Key = "k";
  // An absent list is written as null, while emplace() makes it present and empty, which is
  // written as []. The key stays in both cases.
  EXPECT_EQ(Write(e), R"({"key":"k","values":null})");
  e.Values.emplace();
  EXPECT_EQ(Write(e), R"({"key":"k","values":[]})");
  ipam_models::NetworkMatchExpression n;
  n.Key = "k";
  n.Operator = "In";
  EXPECT_EQ(Write(n), R"({"key":"k","operator":"In","values":null})");
  // Values is still absent here, and that alone is no validation failure.
  EXPECT_TRUE(oa::Validate(n).has_value());
}

TEST(Metadata, MapsAreLeftOutWhenEmptyAndWrittenInKeyOrder) {
  workload_models::V1Metadata m;
  // Unlike the list of a match expression, a map that is present but empty leaves no key behind.
  m.Annotations.emplace();
  EXPECT_EQ(Write(m), "{}");
  // Given as b then a, written as a then b: the order comes from the keys, not from the
  // initializer.
  m.Annotations = workload_models::V1StringMapEntry{{"b", "2"}, {"a", "1"}};
  m.Version = "v3";
  EXPECT_EQ(Write(m), R"({"annotations":{"a":"1","b":"2"},"version":"v3"})");

  ipam_models::NetworkMetadata n;
  n.Labels = ipam_models::NetworkStringMapEntry{{"env", "prod"}};
  EXPECT_EQ(Write(n), R"({"labels":{"env":"prod"}})");
  n.Labels.emplace();
  EXPECT_EQ(Write(n), "{}");
}

TEST(Metadata, DateTimesKeepTheirOffsetAndPassTheFormatCheckWithFourYearDigits) {
  // The unknown key x is skipped without an error. The offset +02:00 is kept rather than converted
  // to UTC, and fractions are written with three digits: none becomes .000 and .123456789 becomes
  // .123.
  auto m = Read<workload_models::V1Metadata>(
      R"({"createdAt":"2024-01-02T03:04:05+02:00","updatedAt":"2024-01-02T03:04:05.123456789Z","x":1})");
  EXPECT_EQ(Write(m),
            R"({"createdAt":"2024-01-02T03:04:05.000+02:00","updatedAt":"2024-01-02T03:04:05.123Z"})");
  EXPECT_TRUE(oa::Validate(m).has_value());
  // The last second of year 9999 and the first of year 0 both fit four digits and pass. One second
  // after the former, year 10000 needs five, so only deleteRequestedAt is reported.
  m.CreatedAt = oa::DateTime::FromCivil(9999, 12, 31, 23, 59, 59);
  m.DeleteRequestedAt = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
  m.UpdatedAt = oa::DateTime::FromCivil(0, 1, 1, 0, 0, 0);
  EXPECT_EQ(FailureNames(oa::Validate(m)), std::vector<std::string>{"deleteRequestedAt"});
  // Text in another date layout already fails in the reader, before any validation runs.
  EXPECT_FALSE(oa::ReadJSON(R"({"createdAt":"07/06/2024"})", m).has_value());
}

TEST(Metadata, TimestampsAreReadOnlyOnRequests) {
  auto n = Read<ipam_models::NetworkMetadata>(R"({"createdAt":"2024-01-02T03:04:05Z","labels":{"a":"b"}})");
  EXPECT_NE(Write(n).find("createdAt"), std::string::npos);  // read, then sent back: kept
  // A plain context has no request mark, so the same record passes here and fails just below.
  EXPECT_TRUE(oa::ContextValidate(n, sdk::Context()).has_value());
  EXPECT_EQ(FailureNames(oa::ContextValidate(n, oa::ValidationContext::Request())),
            std::vector<std::string>{"createdAt"});
  // Presence decides, not the instant held: a default DateTime still counts as set, and both
  // fields are then reported.
  n.CreatedAt = oa::DateTime();  // the year-1 instant is present too
  n.UpdatedAt = oa::DateTime();
  EXPECT_EQ(FailureNames(oa::ContextValidate(n, oa::ValidationContext::Request())),
            (std::vector<std::string>{"createdAt", "updatedAt"}));
}

TEST(Metadata, OnlyTheAllocationsMetadataHasAResourceName) {
  // The keys stand in the order the writer uses, so the two types that know resourceName must give
  // back exactly this text. NetworkMetadata drops it as an unknown key and still reads without an
  // error.
  const char* json = R"({"resourceName":"r","version":"1"})";
  EXPECT_EQ(Write(Read<ipam_models::Metav1Metadata>(json)), json);
  EXPECT_EQ(Write(Read<workload_models::V1Metadata>(json)), json);
  EXPECT_EQ(Write(Read<ipam_models::NetworkMetadata>(json)), R"({"version":"1"})");
}

TEST(PageInfo, CountIsTextAndFalseFlagsAreLeftOut) {
  ipam_models::PaginationPageInfo p;
  // The text "0" is not empty, so it is written, whereas the flags, being false, leave no key.
  p.TotalCount = "0";
  EXPECT_EQ(Write(p), R"({"totalCount":"0"})");
  auto w =
      Read<workload_models::PaginationPageInfo>(R"({"endCursor":"c","hasNextPage":true,"totalCount":"12"})");
  EXPECT_EQ(w.EndCursor, "c");
  EXPECT_TRUE(w.HasNextPage);
  // The count is text in both directions: the bare number 12 is refused, not converted.
  EXPECT_FALSE(oa::ReadJSON(R"({"totalCount":12})", p).has_value());
}

TEST(IPFamily, EachAPIHasItsOwnList) {
  // Values are matched exactly, including case, so ipv6 and IPV6 both fail. The unspecified value
  // is spelled differently in each API, and each refuses the other's spelling; the empty text
  // fails as well.
  for (const char* ok : {"UNSPECIFIED", "IPv4", "IPv6"})
    EXPECT_TRUE(ipam_models::V1IPFamily(ok).Validate().has_value());
  for (const char* bad : {"ipv6", "IPV6", "IP_FAMILY_UNSPECIFIED", ""}) {
    EXPECT_FALSE(ipam_models::V1IPFamily(bad).Validate().has_value()) << bad;
  }
  EXPECT_TRUE(workload_models::V1IPFamily("IP_FAMILY_UNSPECIFIED").Validate().has_value());
  EXPECT_FALSE(workload_models::V1IPFamily("UNSPECIFIED").Validate().has_value());
  EXPECT_EQ(workload_models::V1IPFamily::Allowed(),
            (std::vector<std::string>{"IP_FAMILY_UNSPECIFIED", "IPv4", "IPv6"}));
}

}  // namespace
