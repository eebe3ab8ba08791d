/*
 * Tests the checks that run on records after reading: Validate for values and formats,
 * ContextValidate for read-only fields on requests, and the error type both return. FailureOf
 * unwraps the failure from a status, and Members flattens one level of a composite into code and
 * name pairs, so a test can compare the whole list, order included. Nested composites are opened
 * by calling Members again on an inner failure.
 */
#include <gtest/gtest.h>

#include "tests/sdk/openapi/fixture.h"

namespace oa = sdk::openapi;
using fixture::Color;
using fixture::Leaf;
using fixture::Tree;

namespace {

// The failure a check returned; fails the test when it passed.
oa::ValidationError FailureOf(const sdk::Status& s) {
  EXPECT_FALSE(s.has_value());
  if (s) return oa::ValidationError::Coded(0, "passed");
  const auto* f = s.error().Find<oa::ValidationError>();
  EXPECT_NE(f, nullptr);
  // The general error must carry the same text as the typed failure found inside it.
  EXPECT_EQ(s.error().message(), f->Message());
  return *f;
}

// One failure inside a composite, as (code, name).
struct Named {
  int code;
  std::string name;
  bool operator==(const Named&) const = default;
};
// Goes one level deep: an inner composite appears as a single entry with its own code and name.
std::vector<Named> Members(const oa::ValidationError& composite) {
  EXPECT_EQ(composite.kind(), oa::ValidationError::Kind::Composite);
  EXPECT_EQ(composite.code(), 422);
  std::vector<Named> out;
  for (const auto& e : composite.errors()) out.push_back({e.code(), e.name()});
  return out;
}

TEST(Validate, EnumerationsAreCaseSensitiveAndNamedByTheirField) {
  EXPECT_TRUE(Color("RED").Validate().has_value());
  // Matching is exact: no case folding, no trimming of the trailing space, and a present but empty
  // value is not let through.
  for (const char* bad : {"red", "", "RED "}) {
    const auto f = FailureOf(Color(bad).Validate());
    EXPECT_EQ(f.kind(), oa::ValidationError::Kind::Field);
    EXPECT_EQ(f.code(), oa::kCodeEnum);
    // An enumeration checked alone does not know its field, so the name is empty. The record fills
    // it in, which gives "color" further down.
    EXPECT_EQ(f.name(), "");
    EXPECT_EQ(f.in(), "body");
    EXPECT_EQ(f.value(), bad);
    EXPECT_EQ(f.values(), (std::vector<std::string>{"RED", "GREEN"}));
    EXPECT_EQ(f.Message(), "in body should be one of [RED GREEN]");
  }
  Tree t;
  t.Color = Color("red");
  const auto f = FailureOf(oa::Validate(t));
  EXPECT_EQ(Members(f), (std::vector<Named>{{606, "color"}}));
  EXPECT_EQ(f.Message(), "validation failure list:\ncolor in body should be one of [RED GREEN]");
}

TEST(Validate, CollectsEveryFieldButStopsAtTheFirstFailingItem) {
  Tree t;
  t.Color = Color("x");
  // The null at index 1 is skipped but still counted, so the first failure is "colors.2". "worse"
  // at index 3 goes unreported because the list stops there, while the fields after it are still
  // checked.
  t.Colors = std::vector<std::optional<Color>>{Color("RED"), std::nullopt, Color("bad"), Color("worse")};
  // The year 10000 prints with five digits, which the date-time format refuses.
  t.Created = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
  t.Due = oa::DateTime::FromCivil(12345, 1, 1, 0, 0, 0);
  const auto f = FailureOf(oa::Validate(t));
  EXPECT_EQ(Members(f),
            (std::vector<Named>{{606, "color"}, {606, "colors.2"}, {601, "created"}, {601, "due"}}));
  EXPECT_EQ(f.errors()[1].Message(), "colors.2 in body should be one of [RED GREEN]");
  EXPECT_EQ(f.errors()[2].Message(),
            "created in body must be of type date-time: \"10000-01-01T00:00:00.000Z\"");
}

TEST(Validate, NestedFailuresComeUpUnchangedInsideTheirComposite) {
  Tree t;
  t.Child = Leaf{.Shade = Color("blue")};
  // Pink and grey both fail, but only the first failing item is reported. Child, Items and Named
  // thus give one composite each, three in all.
  t.Items =
      std::vector<std::optional<Leaf>>{Leaf{}, Leaf{.Shade = Color("pink")}, Leaf{.Shade = Color("grey")}};
  t.Named = fixture::LeafList{std::nullopt, Leaf{.Shade = Color("no")}};
  const auto f = FailureOf(oa::Validate(t));
  ASSERT_EQ(f.errors().size(), 3u);
  for (const auto& e : f.errors()) {
    EXPECT_EQ(Members(e), (std::vector<Named>{{606, "shade"}}));  // never child.shade or items.1
  }
}

TEST(Validate, MapValuesMustNotBeEmptyRecords) {
  Tree t;
  // "b" is the first empty record in key order; "c" is empty too but is not reached.
  t.LeafMap = fixture::Leaves{{"a", Leaf{.Size = 1}}, {"b", Leaf{}}, {"c", Leaf{}}};
  auto f = FailureOf(oa::Validate(t));
  EXPECT_EQ(Members(f), (std::vector<Named>{{602, "b"}}));
  EXPECT_EQ(f.errors()[0].Message(), "b in body is required");

  t.LeafMap = fixture::Leaves{{"", Leaf{}}};  // a failure without a name of its own takes the field's
  EXPECT_EQ(Members(FailureOf(oa::Validate(t))), (std::vector<Named>{{602, "leafMap"}}));

  t.LeafMap = fixture::Leaves{{"a", Leaf{.Shade = Color("x")}}};
  f = FailureOf(oa::Validate(t));
  // The failing record's composite takes the entry's place, so neither the key "a" nor "leafMap"
  // appears.
  ASSERT_EQ(f.errors().size(), 1u);
  EXPECT_EQ(Members(f.errors()[0]), (std::vector<Named>{{606, "shade"}}));

  // Checked directly, the map returns the plain failure named by its key; the composite around it
  // comes from the enclosing record. A map of strings has no rule for its values, so empty text
  // passes.
  EXPECT_EQ(FailureOf(fixture::Leaves{{"k", Leaf{}}}.Validate()).name(), "k");
  EXPECT_TRUE((fixture::Tags{{"", ""}}.Validate().has_value()));
}

TEST(Validate, NamedListTypeNamesItemsByBareIndex) {
  fixture::LeafList list{Leaf{}, std::nullopt, Leaf{.Shade = Color("bad")}};
  const auto f = FailureOf(list.Validate());
  EXPECT_EQ(Members(f), (std::vector<Named>{{606, "shade"}}));
  // A null item and an empty record both pass in a list, unlike an empty record in a map.
  EXPECT_TRUE((fixture::LeafList{std::nullopt, Leaf{}}.Validate().has_value()));
}

TEST(Validate, DateTimeNeedsTheFormatInTheRegistry) {
  Tree t;
  t.Created = oa::DateTime::UnixEpoch();
  EXPECT_TRUE(oa::Validate(t).has_value());
  const oa::Formats empty;
  // With an empty registry the format name itself is unknown. The failure is of kind Coded, which
  // takes no field name, so its name stays empty even though it arose at "created".
  const auto f = FailureOf(oa::Validate(t, &empty));
  ASSERT_EQ(f.errors().size(), 1u);
  EXPECT_EQ(f.errors()[0].kind(), oa::ValidationError::Kind::Coded);
  EXPECT_EQ(f.errors()[0].code(), 601);
  EXPECT_EQ(f.errors()[0].name(), "");
  EXPECT_EQ(f.errors()[0].Message(), "\"date-time\" is an invalid type name");
  t.Created.reset();
  EXPECT_TRUE(oa::Validate(t, &empty).has_value());  // the unset value-held date-time is not checked
}

TEST(ContextValidate, ReadOnlyFieldsMustBeEmptyOnlyOnRequests) {
  Tree t;
  t.ID = "w-1";
  t.Created = oa::DateTime();                    // present, whatever instant it holds
  t.Items = std::vector<std::optional<Leaf>>{};  // a present empty list counts as set
  EXPECT_TRUE(oa::ContextValidate(t, sdk::Context()).has_value());
  // The same tree passes with a plain context and fails only with the request context, so the
  // direction of the message decides, not the data.
  const auto f = FailureOf(oa::ContextValidate(t, oa::ValidationContext::Request()));
  EXPECT_EQ(Members(f), (std::vector<Named>{{619, "created"}, {619, "id"}, {619, "items"}}));
  EXPECT_EQ(f.errors()[1].Message(), "id in body is readOnly");

  Tree empty;
  EXPECT_TRUE(oa::ContextValidate(empty, oa::ValidationContext::Request()).has_value());
}

TEST(ContextValidate, EnumerationsAndMapEntriesPass) {
  Tree t;
  // Neither the value outside the allowed list nor the empty map record matters here; both are
  // Validate's concern.
  t.Color = Color("x");
  t.LeafMap = fixture::Leaves{{"empty", Leaf{}}};
  EXPECT_TRUE(oa::ContextValidate(t, oa::ValidationContext::Request()).has_value());
}

TEST(ValidationError, OnlyUnnamedFieldFailuresTakeAName) {
  // Named fills in a name only where a Field failure has none. That is why nested failures keep
  // their inner name on the way up.
  EXPECT_EQ(oa::ValidationError::Required("", "body").Named("a").Message(), "a in body is required");
  EXPECT_EQ(oa::ValidationError::Required("x", "body").Named("a").name(), "x");
  EXPECT_EQ(oa::ValidationError::Coded(422, "t").Named("a").name(), "");
  EXPECT_EQ(oa::ValidationError::Composite({}).Named("a").Message(), "validation failure list");
}

TEST(Enumeration, AllowedValuesComeFromAJSONArrayLiteral) {
  EXPECT_EQ(Color::Allowed(), (std::vector<std::string>{"RED", "GREEN"}));
  EXPECT_EQ(oa::ParseAllowedValues(R"(["b","a"])"), (std::vector<std::string>{"b", "a"}));
  for (const char* bad : {R"(["a",)", R"({"a":1})", R"(["a",1])"}) {
    EXPECT_FALSE(oa::ParseAllowedValues(bad).has_value()) << bad;
  }
  // LoadAllowedValues ends the process on a bad literal where ParseAllowedValues returns an error,
  // so it has to run in the child process of a death test.
  EXPECT_DEATH(oa::LoadAllowedValues("Broken", "[1]"),
               "fatal: enumeration Broken: allowed value 1 is not a string");
}

}  // namespace
