// One type-driven walk that both value encodings share; a Writer supplies the bytes of each shape.
//
// Writer interface:
//   Status Null(); Status Unknown(const Refinements&, const Type&); Status String(std::string_view);
//   Status Number(const cty::Number&); Status Bool(bool);
//   void BeginArray(size_t n); void Element(size_t i); void EndArray();
//   void BeginMap(size_t n); void Key(std::string_view k, size_t i); void EndMap();
//   void BeginDynamic(const std::string& type_json); void EndDynamic(const std::string& type_json);
// A failing Status carries only the problem; the walk adds the place.
#pragma once

#include <fmt/format.h>

#include "sdk/cty/codec_error.h"
#include "sdk/cty/value.h"

namespace sdk::cty::internal {

template <class Writer>
class Encoder {
 public:
  explicit Encoder(Writer& w) : w_(w) { steps_.reserve(16); }

  Status Encode(const Value& v, const Type& t) {
    if (t.kind() == Kind::Dynamic && v.type().kind() != Kind::Dynamic) {
      // A value of a dynamic slot travels with its own type.
      std::string type_json = TypeToJson(v.type());
      w_.BeginDynamic(type_json);
      if (auto s = Encode(v, v.type()); !s) return s;
      w_.EndDynamic(type_json);
      return {};
    }
    if (v.IsUnknown()) return Here(w_.Unknown(v.refinements(), t));
    if (v.IsNull()) return Here(w_.Null());
    if (v.type().kind() != t.kind()) {
      return Fail(
          AtPath(steps_, fmt::format("a {} is required, got {}", t.FriendlyName(), v.type().FriendlyName())));
    }
    switch (t.kind()) {
      case Kind::String:
        return Here(w_.String(v.AsString()));
      case Kind::Number:
        return Here(w_.Number(v.AsNumber()));
      case Kind::Bool:
        return Here(w_.Bool(v.AsBool()));
      case Kind::List:
      case Kind::Set:
      case Kind::Tuple:
        return EncodeSequence(v, t);
      case Kind::Map:
        return EncodeMap(v, t);
      case Kind::Object:
        return EncodeObject(v, t);
      case Kind::Dynamic:
        break;
    }
    return Fail(AtPath(steps_, "a value of undetermined type cannot be known"));
  }

 private:
  Writer& w_;
  Steps steps_;

  Status Here(Status s) {
    if (!s) return Fail(AtPath(steps_, s.error().message()));
    return s;
  }

  Status EncodeSequence(const Value& v, const Type& t) {
    const auto& elems = v.Elements();
    const auto& tuple_types = t.TupleElements();
    if (t.kind() == Kind::Tuple && elems.size() != tuple_types.size()) {
      return Fail(AtPath(steps_, fmt::format("a tuple of {} elements is required, got {}", tuple_types.size(),
                                             elems.size())));
    }
    w_.BeginArray(elems.size());
    for (size_t i = 0; i < elems.size(); ++i) {
      w_.Element(i);
      const Type& et = t.kind() == Kind::Tuple ? tuple_types[i] : t.ElementType();
      // Set elements cannot be addressed: errors inside a set name the set.
      Status s = [&] {
        if (t.kind() == Kind::Set) return Encode(elems[i], et);
        StepGuard g(steps_, IndexStep(static_cast<int64_t>(i)));
        return Encode(elems[i], et);
      }();
      if (!s) return s;
    }
    w_.EndArray();
    return {};
  }

  Status EncodeMap(const Value& v, const Type& t) {
    w_.BeginMap(v.Entries().size());
    size_t i = 0;
    for (const auto& [k, e] : v.Entries()) {
      w_.Key(k, i++);
      StepGuard g(steps_, KeyStep(k));
      if (auto s = Encode(e, t.ElementType()); !s) return s;
    }
    w_.EndMap();
    return {};
  }

  // Every attribute of the type is written, nulls included; a value with other attributes does not conform.
  // Both maps are sorted alike, so one pass in step finds missing and extra attributes.
  Status EncodeObject(const Value& v, const Type& t) {
    const auto& attrs = t.Attributes();
    const auto& values = v.Entries();
    w_.BeginMap(attrs.size());
    auto it = values.begin();
    size_t i = 0;
    for (const auto& [name, at] : attrs) {
      if (it != values.end() && it->first < name) break;
      StepGuard g(steps_, AttributeStep(name));
      if (it == values.end() || it->first != name) return Fail(AtPath(steps_, "attribute is missing"));
      w_.Key(name, i++);
      if (auto s = Encode(it->second, at); !s) return s;
      ++it;
    }
    if (it != values.end())
      return Fail(AtPath(steps_, fmt::format("unsupported attribute \"{}\"", it->first)));
    w_.EndMap();
    return {};
  }
};

}  // namespace sdk::cty::internal
