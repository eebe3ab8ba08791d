// Type descriptions: how the record engine reads, writes and checks a value of each C++ type a record member
// may have. TypeOf<T>() derives the description from the type alone, so a field table names only keys,
// members and flags. Descriptions are built once per type and never change.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/openapi/date_time.h"
#include "sdk/openapi/enumeration.h"
#include "sdk/openapi/raw_json.h"

namespace sdk::openapi {

class Table;
class JSONWriter;
class Formats;
class ValidationContext;

// Raw bytes; written as standard base64 text.
using Bytes = std::vector<std::uint8_t>;

// Specialise for a type whose JSON form is its own: `static sdk::Status Read(const RawJSON&, T&)` fills a
// fresh value from one JSON value, `static void Write(JSONWriter&, const T&)` writes one. A type that also
// has a field table is checked by its table; one without must offer Validate and ContextValidate itself.
template <class T>
struct CustomJSON {};

template <class T>
concept HasCustomJSON = requires(const RawJSON& raw, T& t, const T& c, JSONWriter& w) {
  { CustomJSON<T>::Read(raw, t) } -> std::same_as<sdk::Status>;
  CustomJSON<T>::Write(w, c);
};

// A record: a type with `static const Table& Fields()`.
template <class T>
concept HasFields = requires {
  { T::Fields() } -> std::same_as<const Table&>;
};

template <class T>
concept IsEnumeration = std::derived_from<T, EnumerationValue>;

// Map types: maps from text keys (kept in byte order) to values held by value.
template <class T>
concept IsTextKeyedMap = requires {
  typename T::mapped_type;
}
&&std::derived_from<T, std::map<std::string, typename T::mapped_type>>;

// Named list types (ListType<T>) carry this tag; see model.h.
template <class T>
concept IsListType = requires {
  typename T::ListTypeTag;
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// Records and enumerations sit in lists by reference (an absent item is written as null); texts, numbers and
// flags by value.
template <class T>
using ListItem = std::conditional_t<HasFields<T> || IsEnumeration<T>, std::optional<T>, T>;

// A list field: absent (written as null) differs from present and empty (written as []).
template <class T>
using List = std::optional<std::vector<ListItem<T>>>;

enum class Kind {
  String,
  Boolean,
  Int32,
  Number,
  Bytes,
  DateTime,
  Raw,
  Enum,
  Record,
  Custom,
  Optional,
  List,
  Map
};

// A non-owning reference to a callable, for walking containers without allocating.
template <class Signature>
class FunctionRef;
template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F>
  FunctionRef(F&& f)  // NOLINT: implicit on purpose
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, A... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(a...); }) {}
  R operator()(A... a) const { return call_(object_, a...); }

 private:
  void* object_;
  R (*call_)(void*, A...);
};

class Type {
 public:
  explicit Type(Kind kind) : kind_(kind) {}
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class EnumType : public Type {
 public:
  EnumType() : Type(Kind::Enum) {}
  virtual std::string_view Name() const = 0;
  virtual const std::vector<std::string>& Allowed() const = 0;
  virtual const std::string& Text(const void* value) const = 0;
  virtual void SetText(void* value, std::string text) const = 0;
};

class RecordType : public Type {
 public:
  RecordType() : Type(Kind::Record) {}
  virtual const Table& Fields() const = 0;
  virtual bool HasCustomJSON() const = 0;
  virtual sdk::Status ReadCustom(const RawJSON& raw, void* value) const = 0;
  virtual void WriteCustom(JSONWriter& w, const void* value) const = 0;
};

// A type without a field table whose JSON form and checks are its own.
class CustomType : public Type {
 public:
  CustomType() : Type(Kind::Custom) {}
  virtual sdk::Status Read(const RawJSON& raw, void* value) const = 0;
  virtual void Write(JSONWriter& w, const void* value) const = 0;
  virtual sdk::Status Validate(const void* value, const Formats& formats) const = 0;
  virtual sdk::Status ContextValidate(const void* value, const ValidationContext& ctx,
                                      const Formats& formats) const = 0;
};

class OptionalType : public Type {
 public:
  explicit OptionalType(const Type& inner) : Type(Kind::Optional), inner_(inner) {}
  const Type& inner() const { return inner_; }
  virtual bool Has(const void* value) const = 0;
  virtual const void* Get(const void* value) const = 0;
  // A fresh held value, replacing any there was.
  virtual void* Emplace(void* value) const = 0;
  virtual void Reset(void* value) const = 0;

 private:
  const Type& inner_;
};

class ListKindType : public Type {
 public:
  ListKindType(const Type& element, bool named) : Type(Kind::List), element_(element), named_(named) {}
  const Type& element() const { return element_; }
  // A named list type: items are named by their bare index, and the field is left out when the list is empty.
  bool named() const { return named_; }
  virtual size_t Size(const void* list) const = 0;
  virtual const void* At(const void* list, size_t i) const = 0;
  virtual void* Append(void* list) const = 0;
  virtual void Clear(void* list) const = 0;

 private:
  const Type& element_;
  bool named_;
};

class MapType : public Type {
 public:
  explicit MapType(const Type& value) : Type(Kind::Map), value_(value) {}
  const Type& value() const { return value_; }
  virtual size_t Size(const void* map) const = 0;
  // Visits entries in key order while `visit` returns true.
  virtual void ForEach(const void* map, FunctionRef<bool(const std::string&, const void*)> visit) const = 0;
  // A fresh value under `key`, replacing any there was.
  virtual void* Insert(void* map, const std::string& key) const = 0;
  virtual void Clear(void* map) const = 0;

 private:
  const Type& value_;
};

template <class T>
const Type& TypeOf();

struct EnumerationAccess {
  static void Set(EnumerationValue& e, std::string text) { e.value_ = std::move(text); }
};

namespace detail {

template <class T>
struct EnumImpl final : EnumType {
  std::string_view Name() const override { return T::kName; }
  const std::vector<std::string>& Allowed() const override { return T::Allowed(); }
  const std::string& Text(const void* v) const override { return static_cast<const T*>(v)->str(); }
  void SetText(void* v, std::string text) const override {
    EnumerationAccess::Set(*static_cast<T*>(v), std::move(text));
  }
};

template <class T>
struct RecordImpl final : RecordType {
  const Table& Fields() const override { return T::Fields(); }
  bool HasCustomJSON() const override { return openapi::HasCustomJSON<T>; }
  sdk::Status ReadCustom(const RawJSON& raw, void* v) const override {
    if constexpr (openapi::HasCustomJSON<T>) return CustomJSON<T>::Read(raw, *static_cast<T*>(v));
    return {};
  }
  void WriteCustom(JSONWriter& w, const void* v) const override {
    if constexpr (openapi::HasCustomJSON<T>) CustomJSON<T>::Write(w, *static_cast<const T*>(v));
  }
};

template <class T>
struct CustomImpl final : CustomType {
  sdk::Status Read(const RawJSON& raw, void* v) const override {
    return CustomJSON<T>::Read(raw, *static_cast<T*>(v));
  }
  void Write(JSONWriter& w, const void* v) const override {
    CustomJSON<T>::Write(w, *static_cast<const T*>(v));
  }
  sdk::Status Validate(const void* v, const Formats& formats) const override {
    return static_cast<const T*>(v)->Validate(&formats);
  }
  sdk::Status ContextValidate(const void* v, const ValidationContext& ctx,
                              const Formats& formats) const override {
    return static_cast<const T*>(v)->ContextValidate(ctx, &formats);
  }
};

template <class T>
struct OptionalImpl final : OptionalType {
  OptionalImpl() : OptionalType(TypeOf<T>()) {}
  static const std::optional<T>& Of(const void* v) { return *static_cast<const std::optional<T>*>(v); }
  static std::optional<T>& Of(void* v) { return *static_cast<std::optional<T>*>(v); }
  bool Has(const void* v) const override { return Of(v).has_value(); }
  const void* Get(const void* v) const override { return &*Of(v); }
  void* Emplace(void* v) const override { return &Of(v).emplace(); }
  void Reset(void* v) const override { Of(v).reset(); }
};

template <class L>
struct ListImpl final : ListKindType {
  ListImpl() : ListKindType(TypeOf<typename L::value_type>(), IsListType<L>) {}
  static const L& Of(const void* v) { return *static_cast<const L*>(v); }
  static L& Of(void* v) { return *static_cast<L*>(v); }
  size_t Size(const void* v) const override { return Of(v).size(); }
  const void* At(const void* v, size_t i) const override { return &Of(v)[i]; }
  void* Append(void* v) const override { return &Of(v).emplace_back(); }
  void Clear(void* v) const override { Of(v).clear(); }
};

template <class M>
struct MapImpl final : MapType {
  MapImpl() : MapType(TypeOf<typename M::mapped_type>()) {}
  static const M& Of(const void* v) { return *static_cast<const M*>(v); }
  static M& Of(void* v) { return *static_cast<M*>(v); }
  size_t Size(const void* v) const override { return Of(v).size(); }
  void ForEach(const void* v, FunctionRef<bool(const std::string&, const void*)> visit) const override {
    for (const auto& [key, value] : Of(v)) {
      if (!visit(key, &value)) return;
    }
  }
  void* Insert(void* v, const std::string& key) const override {
    return &(Of(v)[key] = typename M::mapped_type{});
  }
  void Clear(void* v) const override { Of(v).clear(); }
};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace detail

template <Kind K>
const Type& ScalarType() {
  static const Type t(K);
  return t;
}

template <class T>
const Type& TypeOf() {
  if constexpr (std::is_same_v<T, std::string>) {
    return ScalarType<Kind::String>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return ScalarType<Kind::Boolean>();
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return ScalarType<Kind::Int32>();
  } else if constexpr (std::is_same_v<T, double>) {
    return ScalarType<Kind::Number>();
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return ScalarType<Kind::Bytes>();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ScalarType<Kind::DateTime>();
  } else if constexpr (std::is_same_v<T, RawJSON>) {
    return ScalarType<Kind::Raw>();
  } else if constexpr (IsEnumeration<T>) {
    static const detail::EnumImpl<T> t;
    return t;
  } else if constexpr (HasFields<T>) {
    static const detail::RecordImpl<T> t;
    return t;
  } else if constexpr (HasCustomJSON<T>) {
    static const detail::CustomImpl<T> t;
    return t;
  } else if constexpr (IsOptional<T>::value) {
    static const detail::OptionalImpl<typename T::value_type> t;
    return t;
  } else if constexpr (IsVector<T>::value || IsListType<T>) {
    static const detail::ListImpl<T> t;
    return t;
  } else if constexpr (IsTextKeyedMap<T>) {
    static const detail::MapImpl<T> t;
    return t;
  } else {
    static_assert(detail::kUnsupported<T>, "no record field kind for this member type");
  }
}

}  // namespace sdk::openapi
