/*
 * Checks how date-times are printed, parsed and validated as text. Printing cuts to milliseconds
 * and keeps the value's own offset. Parsing takes a wider set of forms than printing makes, while
 * the "date-time" check in the format registry is a separate rule that agrees with the parser on
 * some texts and not on others. Expected values are written out as literal strings, so a change of
 * format shows up directly.
 */
#include <gtest/gtest.h>

#include "sdk/openapi/date_time.h"
#include "sdk/openapi/formats.h"

namespace oa = sdk::openapi;

namespace {

constexpr int kHour = 3600;

TEST(DateTime, PrintsMillisecondsCutInItsOwnOffset) {
  // The fraction is cut, not rounded: 123456789 ns prints as .123, and 999999999 ns below stays
  // .999 instead of carrying into the next second.
  const auto local = oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12, 123456789, 2 * kHour);
  EXPECT_EQ(local.String(), "2024-06-07T10:11:12.123+02:00");
  EXPECT_EQ(local.In(0).String(), "2024-06-07T08:11:12.123Z");
  EXPECT_EQ(oa::DateTime::FromCivil(2024, 1, 2, 3, 4, 5, 999999999, -(5 * kHour + 30 * 60)).String(),
            "2024-01-02T03:04:05.999-05:30");
  EXPECT_EQ(oa::DateTime().String(), "0001-01-01T00:00:00.000Z");
  EXPECT_EQ(oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0).String(), "10000-01-01T00:00:00.000Z");
  // Nanoseconds count forward from the second, even before 1970: second -1 is 23:59:59, and half a
  // second more gives .500.
  EXPECT_EQ(oa::DateTime::FromUnix(-1, 500'000'000).String(), "1969-12-31T23:59:59.500Z");
}

TEST(DateTime, UnsetInstantIsZeroAtAnyOffset) {
  EXPECT_TRUE(oa::DateTime().IsZero());
  EXPECT_TRUE(oa::DateTime().In(kHour).IsZero());
  EXPECT_FALSE(oa::DateTime::UnixEpoch().IsZero());
  EXPECT_NE(oa::DateTime().In(kHour), oa::DateTime());  // same instant, another offset
}

struct ParseCase {
  const char* text;
  const char* printed;  // nullptr: the text fits no form
};

TEST(DateTime, ReadsTheAcceptedForms) {
  const ParseCase cases[] = {
      {"2024-01-02T03:04:05.123456Z", "2024-01-02T03:04:05.123Z"},
      {"2024-01-02T03:04:05.123456+02:00", "2024-01-02T03:04:05.123+02:00"},
      {"2024-01-02T03:04:05.123456+0200", "2024-01-02T03:04:05.123+02:00"},
      {"2024-01-02T03:04:05.123-0130", "2024-01-02T03:04:05.123-01:30"},
      {"2024-01-02T03:04:05+02:00", "2024-01-02T03:04:05.000+02:00"},
      {"2024-01-02T03:04:05.123456789Z", "2024-01-02T03:04:05.123Z"},
      {"2024-01-02T03:04:05.1234567891234Z", "2024-01-02T03:04:05.123Z"},
      {"2024-01-02T03:04:05", "2024-01-02T03:04:05.000Z"},
      {"2024-01-02T03:04:05.5", "2024-01-02T03:04:05.500Z"},
      {"2024-01-02T03:04Z", "2024-01-02T03:04:00.000Z"},
      {"2024-01-02T03:04", "2024-01-02T03:04:00.000Z"},
      {"2024-06-07 10:11:12", "2024-06-07T10:11:12.000Z"},
      {"", "1970-01-01T00:00:00.000Z"},
      {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00.000Z"},
      {"07/06/2024", nullptr},
      {"2023-02-29T00:00:00Z", nullptr},
      {"2024-01-02T24:00:00Z", nullptr},
      {"2024-01-02T03:04:60Z", nullptr},
      {"2024-01-02T03:04:05+0200", nullptr},  // a colon-less offset only with 6 or 3 fraction digits
      {"2024-01-02t03:04:05Z", nullptr},
      {"2024-01-02T03:04:05z", nullptr},
      {"2024-01-02T03:04:05Zjunk", nullptr},
      {"2024-01-02T03:04:05.Z", nullptr},
      {"24-01-02T03:04:05Z", nullptr},
      {"2024-01-02", nullptr},
      {"2024-01-02 03:04", nullptr},
  };
  for (const auto& c : cases) {
    // Names the input text in the failure output, since the assertions below are shared by the
    // whole table.
    SCOPED_TRACE(c.text);
    const auto t = oa::DateTime::Parse(c.text);
    if (c.printed == nullptr) {
      ASSERT_FALSE(t.has_value());
      EXPECT_NE(t.error().message().find("not a date-time"), std::string::npos);
    } else {
      ASSERT_TRUE(t.has_value()) << t.error().message();
      EXPECT_EQ(t->String(), c.printed);
    }
  }
}

TEST(DateTime, ReadingKeepsTheOffset) {
  const auto t = oa::DateTime::Parse("2024-01-02T03:04:05-07:00");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->offset_seconds(), -7 * kHour);
  // 03:04:05 at -07:00 is 10:04:05 in UTC. Equality covers instant and offset, so the UTC value
  // must be moved with In before it can match.
  EXPECT_EQ(*t, oa::DateTime::FromCivil(2024, 1, 2, 10, 4, 5).In(-7 * kHour));
}

TEST(Formats, DateTimeCheck) {
  const auto& f = oa::Formats::Default();
  // Lower-case t and z pass here although Parse refuses them.
  for (const char* ok : {"2024-06-07T10:11:12.123Z", "2024-06-07t10:11:12z", "0000-01-01T00:00:00+23:59",
                         "2024-02-29T23:59:59.5-01:00", "9999-12-31T23:59:59.999Z"}) {
    EXPECT_TRUE(f.Validates("date-time", ok)) << ok;
  }
  // The first text is what String prints for the year 10000, so a value can print and still fail
  // the check. A missing offset and the empty text fail too, though Parse accepts both.
  for (const char* bad : {"10000-01-01T00:00:00.000Z", "2024-06-07T24:00:00Z", "2024-02-30T00:00:00Z",
                          "2024-06-07T10:11:12", "2024-06-07 10:11:12Z", "2024-06-07T10:11:12+0200", ""}) {
    EXPECT_FALSE(f.Validates("date-time", bad)) << bad;
  }
  // A default-constructed registry holds no date-time format; Default() is the one that does.
  EXPECT_FALSE(oa::Formats().Contains("date-time"));
  EXPECT_FALSE(f.Validates("uuid", "x"));
}

}  // namespace
