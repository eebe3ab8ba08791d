// The record engine for API records. A record is a plain struct with one field table (table.h); these
// functions read, write, check and render any record, enumeration, map type or list type from its
// description.
//
//   struct V1MatchExpression {
//     std::string Key{};
//     std::string Operator{};
//     oa::List<std::string> Values{};
//
//     static const oa::Table& Fields() {
//       static const oa::Table table("V1MatchExpression", {
//           {"key", &V1MatchExpression::Key},
//           {"operator", &V1MatchExpression::Operator},
//           {"values", &V1MatchExpression::Values},
//       });
//       return table;
//     }
//     bool operator==(const V1MatchExpression&) const = default;
//   };
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/openapi/engine.h"

namespace sdk::openapi {

// Reads JSON text into `target`; on failure `target` is left as it was. Members are matched to fields by
// exact key, else without regard to case; unknown members are ignored; null leaves a field empty.
template <class T>
sdk::Status ReadJSON(std::string_view text, T& target) {
  T fresh{};
  if (auto s = engine::Read(text, TypeOf<T>(), &fresh); !s) return s;
  target = std::move(fresh);
  return {};
}
template <class T>
sdk::Status ReadJSON(const RawJSON& raw, T& target) {
  T fresh{};
  if (auto s = engine::Read(raw, TypeOf<T>(), &fresh); !s) return s;
  target = std::move(fresh);
  return {};
}
template <class T>
sdk::Result<T> ParseJSON(std::string_view text) {
  T value{};
  if (auto s = ReadJSON(text, value); !s) return sdk::Fail(s.error());
  return value;
}

// Compact JSON text. The request-body form ends with a line feed.
template <class T>
sdk::Result<std::string> WriteJSON(const T& value, JSONForm form = JSONForm::Standalone) {
  return engine::Write(TypeOf<T>(), &value, form);
}

// The value as JSON text for error texts and logs, secret members masked.
template <class T>
std::string Render(const T& value) {
  JSONWriter w(JSONForm::Rendered);
  engine::Write(w, TypeOf<T>(), &value);
  return w.Take();
}

// Checks the value; a record fails with one composite "validation failure list" of every failing field.
template <class T>
sdk::Status Validate(const T& value, const Formats* formats = nullptr) {
  if (auto f = engine::Validate(TypeOf<T>(), &value, formats ? *formats : Formats::Default())) {
    return sdk::Fail(f->ToError());
  }
  return {};
}

// The checks that depend on the context (read-only fields under the request mark), over the whole tree.
template <class T>
sdk::Status ContextValidate(const T& value, const ValidationContext& ctx, const Formats* formats = nullptr) {
  if (auto f = engine::ContextValidate(TypeOf<T>(), &value, ctx, formats ? *formats : Formats::Default())) {
    return sdk::Fail(f->ToError());
  }
  return {};
}

// The standalone JSON text; no bytes for an absent record.
template <class T>
sdk::Result<std::string> MarshalBinary(const T* value) {
  if (value == nullptr) return std::string();
  return WriteJSON(*value, JSONForm::Standalone);
}
template <class T>
sdk::Result<std::string> MarshalBinary(const T& value) {
  return MarshalBinary(&value);
}

// Reads the bytes, NUL bytes at both ends dropped, into a fresh record that then replaces `target`.
template <class T>
sdk::Status UnmarshalBinary(std::string_view bytes, T& target) {
  while (!bytes.empty() && bytes.front() == '\0') bytes.remove_prefix(1);
  while (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
  return ReadJSON(bytes, target);
}

// A map type: text keys to values held by value. With record values, Validate demands that no value be the
// empty record (a "required" failure named by its key) and checks each value; the first failure ends the
// walk.
template <class V>
class Map : public std::map<std::string, V> {
 public:
  using std::map<std::string, V>::map;
  sdk::Status Validate(const Formats* formats = nullptr) const { return openapi::Validate(*this, formats); }
  sdk::Status ContextValidate(const ValidationContext& ctx, const Formats* formats = nullptr) const {
    return openapi::ContextValidate(*this, ctx, formats);
  }
};

// A named list type of records by reference: a failing item is named by its bare index, and a field holding
// one is left out of the JSON when the list is empty.
template <class E>
class ListType : public std::vector<std::optional<E>> {
 public:
  using ListTypeTag = void;
  using std::vector<std::optional<E>>::vector;
  sdk::Status Validate(const Formats* formats = nullptr) const { return openapi::Validate(*this, formats); }
  sdk::Status ContextValidate(const ValidationContext& ctx, const Formats* formats = nullptr) const {
    return openapi::ContextValidate(*this, ctx, formats);
  }
};

}  // namespace sdk::openapi
