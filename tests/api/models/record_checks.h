// Helpers for the record tests of every API: JSON in and out of any record, validation results as short
// golden text, the round trip of a record through its JSON, tables of cases that each compute one text, and
// the secret texts of a record, which its rendering never shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/openapi/model.h"
#include "tests/api/models/json_helpers.h"
#include "tests/support/record_samples/record_samples.h"

namespace record_checks {

namespace oa = sdk::openapi;

using json_helpers::Read;
using json_helpers::Write;

// The text of the error that reading the JSON text fails with; the empty text when it reads.
template <class T>
std::string ReadFailure(std::string_view json) {
  T value{};
  auto s = oa::ReadJSON(json, value);
  return s ? "" : s.error().message();
}

// Reads the JSON text and writes it back.
template <class T>
std::string Rewrite(std::string_view json) {
  return Write(Read<T>(json));
}

// A validation failure as text: a field failure as name:code, a composite as its members in brackets, a coded
// failure as its code and text; the empty text when the check passed.
inline std::string Shape(const oa::ValidationError& f) {
  switch (f.kind()) {
    case oa::ValidationError::Kind::Field:
      return f.name() + ":" + std::to_string(f.code());
    case oa::ValidationError::Kind::Coded:
      return std::to_string(f.code()) + " " + f.Message();
    case oa::ValidationError::Kind::Composite: {
      std::string out = "[";
      for (const auto& e : f.errors()) out += (out.size() > 1 ? "," : "") + Shape(e);
      return out + "]";
    }
  }
  return "?";
}

inline std::string Shape(const sdk::Status& s) {
  if (s) return "";
  const auto* f = s.error().Find<oa::ValidationError>();
  return f ? Shape(*f) : "error: " + s.error().message();
}

template <class T>
std::string Check(const T& value) {
  return Shape(oa::Validate(value));
}

// ContextValidate under the request mark, where read-only fields must be empty.
template <class T>
std::string CheckRequest(const T& value) {
  return Shape(oa::ContextValidate(value, oa::ValidationContext::Request()));
}

template <class T>
std::string CheckPlain(const T& value) {
  return Shape(oa::ContextValidate(value, oa::ValidationContext()));
}

// Whether the failure, or one inside it, is a field failure with `code` that holds `text` as its value or its
// name.
inline bool Holds(const oa::ValidationError& f, int code, std::string_view text) {
  if (f.kind() == oa::ValidationError::Kind::Field) {
    return f.code() == code && (f.value() == text || f.name() == text);
  }
  return std::ranges::any_of(f.errors(), [&](const auto& e) { return Holds(e, code, text); });
}

// The value validates, and fails once a violation is planted in it, with the failure the violation causes. A
// value that no rule governs has nothing to plant.
template <class T>
void ExpectValidUntilAViolationIsPlanted(T value) {
  EXPECT_EQ(Check(value), "");
  EXPECT_EQ(CheckPlain(value), "");
  const auto planted = record_samples::PlantViolation(value);
  if (!planted) return;
  SCOPED_TRACE("planted in " + planted->field);
  const sdk::Status checked = oa::Validate(value);
  ASSERT_FALSE(checked);
  const auto* failure = checked.error().Find<oa::ValidationError>();
  ASSERT_NE(failure, nullptr) << checked.error().message();
  EXPECT_TRUE(Holds(*failure, planted->code, planted->text)) << Shape(*failure);
}

// The items of a present list field.
template <class T>
std::vector<oa::ListItem<T>> Items(std::initializer_list<T> items) {
  return std::vector<oa::ListItem<T>>(items.begin(), items.end());
}

// The value reads back equal from its JSON, which it writes again unchanged, and from its request body and
// its binary form.
template <class T>
void ExpectRoundTrip(const T& value) {
  const auto text = oa::WriteJSON(value);
  ASSERT_TRUE(text.has_value()) << text.error().message();
  T back{};
  ASSERT_TRUE(oa::ReadJSON(*text, back)) << *text;
  EXPECT_TRUE(back == value) << *text;
  EXPECT_EQ(oa::WriteJSON(back).value_or(""), *text);

  const auto body = oa::WriteJSON(value, oa::JSONForm::RequestBody);
  ASSERT_TRUE(body.has_value());
  T from_body{};
  ASSERT_TRUE(oa::UnmarshalBinary(*body, from_body)) << *body;
  EXPECT_TRUE(from_body == value) << *body;

  const auto binary = oa::MarshalBinary(value);
  ASSERT_TRUE(binary.has_value());
  T from_binary{};
  ASSERT_TRUE(oa::UnmarshalBinary(*binary, from_binary)) << *binary;
  EXPECT_TRUE(from_binary == value) << *binary;
}

struct Case {
  std::string_view name;
  std::function<std::string()> got;
  std::string_view want;
};

inline void RunCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got(), c.want);
  }
}

// The JSON keys of the record members that hold secrets, written out here rather than taken from the masking
// list, so that a secret under a key that list lacks shows in a rendering.
inline constexpr std::array<std::string_view, 4> kSecretMembers = {"email", "password", "secretKey",
                                                                   "secretValue"};

// The text planted in secret members; a rendering that shows it shows a secret.
inline constexpr std::string_view kPlantedSecret = "planted-secret-";

inline bool IsSecretMember(std::string_view key) {
  return std::ranges::find(kSecretMembers, key) != kSecretMembers.end();
}

// Calls `visit` on every text held under a secret member anywhere in a JSON document.
template <class JSON, class Visit>
void ForEachSecret(JSON& v, const Visit& visit) {
  if (v.is_array()) {
    for (auto& item : v) ForEachSecret(item, visit);
  } else if (v.is_object()) {
    for (auto& [key, item] : v.items()) {
      if (IsSecretMember(key) && item.is_string()) visit(item);
      ForEachSecret(item, visit);
    }
  }
}

inline void CollectSecrets(const nlohmann::json& v, std::vector<std::string>& out) {
  ForEachSecret(v, [&](const nlohmann::json& text) { out.push_back(text.get<std::string>()); });
}

// The value read back from its JSON form with a secret planted in every secret member it holds, and the
// number of secrets planted.
template <class T>
std::pair<T, int> WithPlantedSecrets(const T& value) {
  auto doc = nlohmann::json::parse(oa::WriteJSON(value, oa::JSONForm::RequestBody).value_or("null"));
  int planted = 0;
  ForEachSecret(
      doc, [&](nlohmann::json& text) { text = std::string(kPlantedSecret) + std::to_string(++planted); });
  T back{};
  EXPECT_TRUE(oa::ReadJSON(doc.dump(), back)) << doc.dump();
  return {back, planted};
}

// The secret texts of the value's JSON form.
template <class T>
std::vector<std::string> Secrets(const T& value) {
  std::vector<std::string> secrets;
  CollectSecrets(nlohmann::json::parse(oa::WriteJSON(value, oa::JSONForm::RequestBody).value_or("null")),
                 secrets);
  return secrets;
}

// The value, with a secret planted in every secret member it holds, renders none of them.
template <class T>
void ExpectNoSecretRendered(const T& value) {
  const auto [planted, count] = WithPlantedSecrets(value);
  EXPECT_EQ(Secrets(planted).size(), static_cast<size_t>(count)) << "the value keeps what was planted";
  const std::string rendered = oa::Render(planted);
  const size_t shown = rendered.find(kPlantedSecret);
  EXPECT_EQ(shown, std::string::npos)
      << "a planted secret is rendered: ..." << rendered.substr(shown < 40 ? 0 : shown - 40, 80) << "...";
}

}  // namespace record_checks
