/*
 * Tests the JSON engine through the fixture records: writing, masked rendering, reading, binary
 * marshalling and the base64 used for byte fields. Write and Read wrap the engine calls and report
 * an unexpected error as a test failure, so most tests compare only text or whole trees. Failed
 * reads are checked for their exact message and for leaving the target as it was. The round-trip
 * test at the end joins both directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/openapi/base64.h"
#include "tests/sdk/openapi/fixture.h"

namespace oa = sdk::openapi;
using fixture::Color;
using fixture::Leaf;
using fixture::Tree;

namespace {

// A failed write is recorded but does not stop the test; the empty fallback text then makes the
// caller's comparison fail as well. The streamed error is evaluated only when the expectation
// fails, so it is not touched on success.
std::string Write(const Tree& t, oa::JSONForm form = oa::JSONForm::Standalone) {
  auto out = oa::WriteJSON(t, form);
  EXPECT_TRUE(out.has_value()) << out.error().message();
  return out.value_or("");
}

// Starts from a fresh Tree, so fields missing from the JSON show their zero values. On failure the
// test is marked failed and that tree is still returned.
Tree Read(std::string_view json) {
  Tree t;
  auto s = oa::ReadJSON(json, t);
  EXPECT_TRUE(s.has_value()) << json << ": " << s.error().message();
  return t;
}

TEST(WriteJSON, OmitsEmptyFieldsByKind) {
  EXPECT_EQ(Write(Tree{}), fixture::kEmptyTree);

  Tree t;
  // A present record is written as {} even when all its fields are empty, because presence alone
  // decides for an optional record.
  t.Child = Leaf{};
  // Present but empty gives [], while the untouched Words gives null.
  t.Colors.emplace();
  t.Items = std::vector<std::optional<Leaf>>{std::nullopt, Leaf{.Name = "n", .Size = 3}};
  t.Labels.emplace();   // present but empty: left out like an absent map
  t.Named.emplace();    // a named list type is left out when empty
  t.Color = Color("");  // a present enumeration is written, even empty
  EXPECT_EQ(Write(t), R"({"always":false,"child":{},"color":"","colors":[],"due":"0001-01-01T00:00:00.000Z",)"
                      R"("items":[null,{"name":"n","size":3}],"words":null})");
}

TEST(WriteJSON, WritesEveryKind) {
  Tree t;
  t.Always = true;
  // The bytes ff 00 61 split into the 6-bit groups 63, 48, 1 and 33, which base64 writes as
  // "/wBh".
  t.Blob = {0xff, 0x00, 'a'};
  t.Count = -7;
  t.Created = oa::DateTime::FromCivil(2024, 1, 2, 3, 4, 5, 6'000'000, 3600);
  t.Flag = true;
  // Entries are given out of order on purpose: output is sorted by byte value, so "B" comes before
  // "a" and "b".
  t.Labels = fixture::Tags{{"b", "2"}, {"B", "3"}, {"a", "1"}};
  t.LeafMap = fixture::Leaves{{"x", Leaf{.Shade = Color("RED")}}};
  t.Named = fixture::LeafList{Leaf{.Name = "only"}};
  t.Ratio = 0.25;
  t.Words = std::vector<std::string>{"w", ""};
  EXPECT_EQ(
      Write(t),
      R"({"always":true,"blob":"/wBh","colors":null,"count":-7,"created":"2024-01-02T03:04:05.006+01:00",)"
      R"("due":"0001-01-01T00:00:00.000Z","flag":true,"items":null,"labels":{"B":"3","a":"1","b":"2"},)"
      R"("leafMap":{"x":{"shade":"RED"}},"named":[{"name":"only"}],"ratio":0.25,"words":["w",""]})");
}

TEST(WriteJSON, FormsDifferInEscapingAndFinalLineFeed) {
  Tree t;
  // Mixes the characters that the two forms treat differently (<, > and &) with those escaped in
  // both: U+2028, the quote, the backslash, the line feed and a control byte.
  t.ID = "<a&b>\u2028\"\\\n\x01";
  t.Words = std::vector<std::string>{"bad \xff byte"};
  const std::string tail = R"(,"items":null,"words":["bad \ufffd byte"]})";
  const std::string head = R"({"always":false,"colors":null,"due":"0001-01-01T00:00:00.000Z","id":)";
  EXPECT_EQ(Write(t), head + R"("\u003ca\u0026b\u003e\u2028\"\\\n\u0001")" + tail);
  // A request body leaves <, > and & as they are and ends with a line feed. Standalone escapes
  // them and adds nothing at the end.
  EXPECT_EQ(Write(t, oa::JSONForm::RequestBody), head + R"("<a&b>\u2028\"\\\n\u0001")" + tail + "\n");
  auto binary = oa::MarshalBinary(t);
  ASSERT_TRUE(binary.has_value());
  EXPECT_EQ(*binary, Write(t));
}

TEST(WriteJSON, NumbersTakeTheirShortestForm) {
  // Pairs around the switch to exponents: 0.000001 is still written plainly and 1e-7 is not, and
  // 1e21 takes an exponent with an explicit plus sign.
  const std::pair<double, const char*> cases[] = {
      {100, "100"},           {0.1, "0.1"},       {-2.5, "-2.5"},
      {1e21, "1e+21"},        {1e-7, "1e-7"},     {123456789012, "123456789012"},
      {0.000001, "0.000001"}, {5e-324, "5e-324"},
  };
  for (const auto& [value, text] : cases) {
    Tree t;
    t.Ratio = value;
    // The comma closes the match, so "100" cannot be satisfied by a longer number such as 1000.
    // One always follows, because "words" is written after "ratio" even when unset.
    EXPECT_NE(Write(t).find(std::string(R"("ratio":)") + text + ","), std::string::npos) << text;
  }
}

TEST(WriteJSON, NumbersJSONCannotHoldFailTheWriting) {
  Tree t;
  t.Ratio = std::nan("");
  auto out = oa::WriteJSON(t);
  ASSERT_FALSE(out.has_value());
  EXPECT_EQ(out.error().message(), "json: unsupported value: NaN");
  // Render still gives text for a value that WriteJSON refuses, so it can print a record that is
  // not valid JSON.
  EXPECT_NE(oa::Render(t).find(R"("ratio":NaN)"), std::string::npos);
}

TEST(MarshalBinary, AbsentRecordGivesNoBytes) {
  // The cast gives the null pointer its record type, which the call needs to pick the right
  // overload or template argument. A null record is a success with empty output, not an error and
  // not "null".
  auto out = oa::MarshalBinary(static_cast<const Tree*>(nullptr));
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, "");
}

TEST(Render, MasksSecretValuesByKey) {
  Tree t;
  t.Password = "hunter2";
  // Masking goes by key at any depth: a map entry called secretValue is hidden like the password
  // field, while its neighbour stays readable. The mask is eight asterisks for both the 6- and the
  // 7-character secret, so it does not show their length.
  t.Labels = fixture::Tags{{"secretValue", "s3cr3t"}, {"plain", "visible"}};
  const std::string text = oa::Render(t);
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos);
  EXPECT_NE(text.find(R"("password":"********")"), std::string::npos);
  EXPECT_NE(text.find(R"("secretValue":"********")"), std::string::npos);
  EXPECT_NE(text.find(R"("plain":"visible")"), std::string::npos);
}

TEST(ReadJSON, MalformedInputNeverEchoesWhatItRead) {
  // A body cut off inside a secret must not carry the secret into the error text.
  for (std::string_view body :
       {R"({"password":"hunter2)", R"({"password":"hunter2",)", R"({"password":hunter2})"}) {
    Tree t;
    auto s = oa::ReadJSON(body, t);
    ASSERT_FALSE(s.has_value()) << body;
    EXPECT_EQ(s.error().message().find("hunter2"), std::string::npos) << s.error().message();
    EXPECT_NE(s.error().message().find("line 1"), std::string::npos) << s.error().message();
  }
}

TEST(ReadJSON, NullRules) {
  const Tree t = Read(
      R"({"child":null,"colors":null,"items":[null,{"shade":null}],"labels":null,"count":null,"id":null,)"
      R"("words":["a",null],"leafMap":{"k":null},"blob":null,"created":null,"due":null})");
  EXPECT_FALSE(t.Child.has_value());
  EXPECT_FALSE(t.Colors.has_value());
  ASSERT_TRUE(t.Items.has_value());
  ASSERT_EQ(t.Items->size(), 2u);
  EXPECT_FALSE((*t.Items)[0].has_value());
  // The inner "shade":null leaves the optional empty, so the item equals a fresh Leaf, whereas the
  // null item before it has no record at all.
  EXPECT_EQ((*t.Items)[1], Leaf{});
  EXPECT_FALSE(t.Labels.has_value());
  // Strings in a list have no absent state, so null reads as "" and the list keeps its length.
  EXPECT_EQ(t.Words, (std::vector<std::string>{"a", ""}));
  ASSERT_TRUE(t.LeafMap.has_value());
  EXPECT_EQ(t.LeafMap->at("k"), Leaf{});  // a null value of a map of records is the empty record
  // A null date-time gives the unset instant. An empty string gives the Unix epoch instead, as
  // ReadsDateTimesAndBytes shows.
  EXPECT_TRUE(t.Due.IsZero());
}

TEST(ReadJSON, AbsentAndEmptyDiffer) {
  const Tree absent = Read("{}");
  EXPECT_FALSE(absent.Words.has_value());
  EXPECT_FALSE(absent.Labels.has_value());
  const Tree empty = Read(R"({"words":[],"labels":{},"child":{}})");
  EXPECT_EQ(empty.Words, std::vector<std::string>{});
  EXPECT_EQ(empty.Labels, fixture::Tags{});
  EXPECT_EQ(empty.Child, Leaf{});
  // The empty labels map was present after reading but is dropped on writing, so the difference
  // from an absent map does not survive a round trip. The empty list does survive, as [].
  EXPECT_EQ(Write(empty), R"({"always":false,"child":{},"colors":null,"due":"0001-01-01T00:00:00.000Z",)"
                          R"("items":null,"words":[]})");
}

TEST(ReadJSON, MatchesKeysExactlyThenWithoutCase) {
  const Tree t =
      Read(R"({"StackId":"folded","stackid":"also folded","ID":"x","id":"exact","unknown":{"deep":[1]}})");
  EXPECT_EQ(t.ID, "exact");
  EXPECT_FALSE(t.StackID.empty());
  EXPECT_EQ(Read(R"({"STACKID":"s"})").StackID, "s");
  EXPECT_EQ(Read(R"({"child":{"NAME":"n","Size":2}})").Child, (Leaf{.Name = "n", .Size = 2}));
}

TEST(ReadJSON, TakesEnumerationTextAsItComes) {
  // Reading does not compare with the allowed values; "purple" is refused only by Validate. A null
  // item stays absent, while "" becomes a present, empty enumeration.
  const Tree t = Read(R"({"color":"purple","colors":["RED",null,""]})");
  EXPECT_EQ(t.Color, Color("purple"));
  ASSERT_TRUE(t.Colors.has_value());
  EXPECT_EQ(*t.Colors, (std::vector<std::optional<Color>>{Color("RED"), std::nullopt, Color("")}));
}

TEST(ReadJSON, ReadsDateTimesAndBytes) {
  const Tree t = Read(R"({"created":"2024-06-07 10:11:12","due":"","blob":"/wBh"})");
  EXPECT_EQ(t.Created, oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12));
  EXPECT_EQ(t.Due, oa::DateTime::UnixEpoch());
  EXPECT_EQ(t.Blob, (oa::Bytes{0xff, 0x00, 'a'}));
}

struct BadInput {
  const char* json;
  const char* message;
};

TEST(ReadJSON, FailsWithOneClearErrorAndLeavesTheTargetUnchanged) {
  // Each message gives the path to the failing value and what was found there. A number of the
  // wrong kind is quoted as parsed, so 1e2 shows as 100.0, and 5.0 is refused although it is
  // whole. A string of the wrong kind is named only as a string. 2147483648 is one above the
  // 32-bit maximum.
  const BadInput cases[] = {
      {R"({"count":"5"})", "json: at count: want a 32-bit integer, got a string"},
      {R"({"count":5.0})", "json: at count: want a 32-bit integer, got 5.0"},
      {R"({"count":1e2})", "json: at count: want a 32-bit integer, got 100.0"},
      {R"({"count":2147483648})", "json: at count: want a 32-bit integer, got 2147483648"},
      {R"({"count":-2147483649})", "json: at count: want a 32-bit integer, got -2147483649"},
      {R"({"flag":"true"})", "json: at flag: want a boolean, got a string"},
      {R"({"id":{}})", "json: at id: want a string, got an object"},
      {R"({"ratio":"1"})", "json: at ratio: want a number, got a string"},
      {R"({"child":[]})", "json: at child: want an object for Leaf, got an array"},
      {R"({"child":{"size":0.5}})", "json: at child.size: want a 32-bit integer, got 0.5"},
      {R"({"items":[{},{"name":1}]})", "json: at items[1].name: want a string, got a number"},
      {R"({"leafMap":{"a b":{"size":true}}})",
       R"(json: at leafMap["a b"].size: want a 32-bit integer, got a boolean)"},
      {R"({"words":"w"})", "json: at words: want an array, got a string"},
      {R"({"labels":[]})", "json: at labels: want an object, got an array"},
      {R"({"created":"07/06/2024"})",
       R"(json: at created: parsing time "07/06/2024": not a date-time in any accepted form)"},
      {R"({"due":5})", "json: at due: want a date-time string, got a number"},
      {R"({"blob":"abc"})", "json: at blob: illegal base64 data: length is not a multiple of 4"},
      {R"({"blob":"ab-="})", "json: at blob: illegal base64 data at input byte 2"},
      {R"({"color":1})", "json: at color: want a string, got a number"},
      {R"({"ratio":1e400})", "json: number overflow parsing '1e400'"},
      {R"([])", "json: want an object for Tree, got an array"},
      {R"({"id":"x"} {})",
       "json: parse error at line 1, column 12: syntax error while parsing value - unexpected '{'; expected "
       "end of input"},
      {R"({"id":"x")",
       "json: parse error at line 1, column 10: syntax error while parsing object - unexpected end of input; "
       "expected '}'"},
      {"", "json: unexpected end of input"},
      {" \n", "json: unexpected end of input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Tree t;
    // Filled in beforehand so that a partial write would show. The input with trailing text holds
    // a complete record with id "x" before the error, and ID must still be "kept".
    t.ID = "kept";
    t.Words = std::vector<std::string>{"kept"};
    const Tree before = t;
    auto s = oa::ReadJSON(c.json, t);
    ASSERT_FALSE(s.has_value());
    EXPECT_EQ(s.error().message(), c.message);
    EXPECT_EQ(t, before);
  }
  Tree t;
  // Only input without any content carries EndOfInput; a body cut off after "{" is an ordinary
  // parse error. Callers can therefore tell an empty body from a broken one.
  EXPECT_NE(oa::ReadJSON("", t).error().Find<oa::EndOfInput>(), nullptr);
  EXPECT_EQ(oa::ReadJSON("{", t).error().Find<oa::EndOfInput>(), nullptr);
}

TEST(ReadJSON, NeverEchoesTextValues) {
  Tree t;
  auto s = oa::ReadJSON(R"({"child":{"size":"hunter2"}})", t);
  ASSERT_FALSE(s.has_value());
  EXPECT_EQ(s.error().message().find("hunter2"), std::string::npos);
}

TEST(UnmarshalBinary, ReplacesTheWholeRecordAndDropsNulBytes) {
  Tree t;
  t.ID = "old";
  t.Count = 4;
  // The length is given because the literal holds NUL bytes; without it the view would end before
  // the first character. Two NULs, twelve characters of JSON and one NUL make 15.
  ASSERT_TRUE(oa::UnmarshalBinary(std::string_view("\0\0{\"id\":\"new\"}\0", 15), t).has_value());
  EXPECT_EQ(t.ID, "new");
  // Count is not in the input, so its return from 4 to 0 shows that the record was replaced and
  // not merged.
  EXPECT_EQ(t.Count, 0);
  EXPECT_FALSE(oa::UnmarshalBinary("not json", t).has_value());
  EXPECT_EQ(t.ID, "new");
}

TEST(ReadJSON, TopLevelNullGivesTheEmptyValue) {
  Tree t;
  t.ID = "old";
  ASSERT_TRUE(oa::ReadJSON("null", t).has_value());
  EXPECT_EQ(t, Tree{});
}

TEST(RoundTrip, ReadOfWriteGivesTheSameTree) {
  // Every value is chosen to survive the text form. The fraction of Created is whole milliseconds,
  // since finer digits would be cut, and Labels is not empty, since an empty map would be left out
  // and read back as absent. The offset -9000 is -02:30, and Count is the largest 32-bit integer.
  Tree t;
  t.Blob = {1, 2, 3, 4};
  t.Child = Leaf{.Name = "c", .Shade = Color("GREEN"), .Size = 9};
  t.Colors = std::vector<std::optional<Color>>{Color("RED"), std::nullopt};
  t.Count = 2147483647;
  t.Created = oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12, 123'000'000, -9000);
  t.Due = oa::DateTime::FromCivil(1999, 12, 31, 23, 59, 59);
  t.Items = std::vector<std::optional<Leaf>>{Leaf{}, std::nullopt};
  t.Labels = fixture::Tags{{"k", "v"}, {"", ""}};
  t.LeafMap = fixture::Leaves{{"a", Leaf{.Size = -1}}};
  t.Named = fixture::LeafList{std::nullopt, Leaf{.Name = "n"}};
  // A third has no exact binary or short decimal form, so equality holds only if the written
  // digits read back to the same double.
  t.Ratio = -1.0 / 3;
  t.Words = std::vector<std::string>{};
  for (auto form : {oa::JSONForm::Standalone, oa::JSONForm::RequestBody}) {
    EXPECT_EQ(Read(Write(t, form)), t);
  }
}

TEST(Base64, EncodesWithPaddingAndDecodesStrictly) {
  // Lengths 0 to 4 cover each padding case: one byte left over takes two "=", two bytes take one,
  // and a full group takes none.
  for (const std::string s : {"", "a", "ab", "abc", "abcd"}) {
    const oa::Bytes bytes(s.begin(), s.end());
    const std::string text = oa::EncodeBase64(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(oa::DecodeBase64(text), bytes);
  }
  EXPECT_EQ(oa::EncodeBase64({'a', 'b'}), "YWI=");
  // Line breaks inside the text are skipped when decoding.
  EXPECT_EQ(oa::DecodeBase64("YW\r\nI="), (oa::Bytes{'a', 'b'}));
  // In turn: missing padding, padding before a data character, too much padding, a character of
  // the URL-safe alphabet, and leading padding.
  for (const char* bad : {"YWI", "YW=I", "Y===", "YWI_", "=YWI"})
    EXPECT_FALSE(oa::DecodeBase64(bad).has_value()) << bad;
}

}  // namespace
