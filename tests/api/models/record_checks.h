// Helpers for the record tests of every API: JSON in and out of any record, validation results as short
// golden text, the round trip of a record through its JSON, tables of cases that each compute one text, and
// the secret texts of a record, which its rendering never shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/secrets.h"
#include "sdk/openapi/model.h"
#include "tests/api/models/json_helpers.h"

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

// The texts held under secret keys anywhere in a JSON document.
inline void CollectSecrets(const nlohmann::json& v, std::vector<std::string>& out) {
  if (v.is_array()) {
    for (const auto& item : v) CollectSecrets(item, out);
  } else if (v.is_object()) {
    for (const auto& [key, item] : v.items()) {
      if (sdk::IsSecretKey(key) && item.is_string()) out.push_back(item.get<std::string>());
      CollectSecrets(item, out);
    }
  }
}

// The secret texts of the value's JSON form.
template <class T>
std::vector<std::string> Secrets(const T& value) {
  std::vector<std::string> secrets;
  CollectSecrets(nlohmann::json::parse(oa::WriteJSON(value, oa::JSONForm::RequestBody).value_or("null")),
                 secrets);
  return secrets;
}

// The rendering of the value shows none of its secret texts.
template <class T>
void ExpectNoSecretRendered(const T& value) {
  const std::string rendered = oa::Render(value);
  for (const auto& secret : Secrets(value)) EXPECT_EQ(rendered.find(secret), std::string::npos) << rendered;
}

}  // namespace record_checks
