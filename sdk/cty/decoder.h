// One type-driven walk that both value decodings share; a Reader answers what each input node holds.
//
// Reader interface (Node is the reader's parsed node type):
//   bool IsNull(const Node&); bool IsUnknown(const Node&);
//   Result<Value> Unknown(const Node&, const Type&);
//   Result<Value> String(const Node&); Result<Value> Number(const Node&); Result<Value> Bool(const Node&);
//   Result<std::pair<Type, const Node*>> Dynamic(const Node&);   // the value's own type and its node
//   bool IsArray(const Node&); size_t ArraySize(const Node&); const Node& ArrayItem(const Node&, size_t);
//   bool IsMap(const Node&); size_t MapSize(const Node&); const Node& MapValue(const Node&, size_t);
//   Result<std::string_view> MapKey(const Node&, size_t);      // refused when the key is not text
//   const char* Describe(const Node&);                          // what the node is, for messages
//   static constexpr bool kMissingAttributesAreNull;            // else an object must name every attribute
//   bool DropsUnknownAttributes() const;                        // else an attribute the type lacks is
//   refused
// A failing Result carries only the problem; the walk adds the place.
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>

#include "sdk/cty/codec_error.h"
#include "sdk/cty/value.h"

namespace sdk::cty::internal {

template <class Reader>
class Decoder {
 public:
  using Node = typename Reader::Node;

  explicit Decoder(const Reader& r) : r_(r) { steps_.reserve(16); }

  Result<Value> Decode(const Node& n, const Type& t) {
    if (r_.IsNull(n)) return NullVal(t);
    if (r_.IsUnknown(n)) return Here(r_.Unknown(n, t));
    switch (t.kind()) {
      case Kind::Dynamic: {
        auto parts = r_.Dynamic(n);
        if (!parts) return std::unexpected(AtPath(steps_, parts.error().message()));
        return Decode(*parts->second, parts->first);
      }
      case Kind::String:
        return Here(r_.String(n));
      case Kind::Number:
        return Here(r_.Number(n));
      case Kind::Bool:
        return Here(r_.Bool(n));
      case Kind::List:
      case Kind::Set:
      case Kind::Tuple:
        return DecodeSequence(n, t);
      case Kind::Map:
        return DecodeMap(n, t);
      case Kind::Object:
        return DecodeObject(n, t);
    }
    return Wrong(n, "a value");
  }

 private:
  const Reader& r_;
  Steps steps_;

  Result<Value> Here(Result<Value> v) {
    if (!v) return std::unexpected(AtPath(steps_, v.error().message()));
    return v;
  }
  std::unexpected<Error> Problem(std::string message) {
    return std::unexpected(AtPath(steps_, std::move(message)));
  }
  std::unexpected<Error> Wrong(const Node& n, std::string_view wanted) {
    return Problem(fmt::format("{} is required, got {}", wanted, r_.Describe(n)));
  }

  Result<Value> DecodeSequence(const Node& n, const Type& t) {
    if (!r_.IsArray(n)) return Wrong(n, t.kind() == Kind::Tuple ? "a tuple" : "a " + t.FriendlyName());
    size_t size = r_.ArraySize(n);
    const auto& tuple_types = t.TupleElements();
    if (t.kind() == Kind::Tuple && size != tuple_types.size()) {
      return Problem(fmt::format("a tuple of {} elements is required, got {}", tuple_types.size(), size));
    }
    std::vector<Value> elems;
    elems.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      const Type& et = t.kind() == Kind::Tuple ? tuple_types[i] : t.ElementType();
      // Set elements cannot be addressed: errors inside a set name the set.
      Result<Value> e = [&] {
        if (t.kind() == Kind::Set) return Decode(r_.ArrayItem(n, i), et);
        StepGuard g(steps_, IndexStep(static_cast<int64_t>(i)));
        return Decode(r_.ArrayItem(n, i), et);
      }();
      if (!e) return e;
      elems.push_back(*std::move(e));
    }
    if (t.kind() == Kind::List) return ListVal(t.ElementType(), std::move(elems));
    if (t.kind() == Kind::Set) return SetVal(t.ElementType(), std::move(elems));
    return TupleVal(std::move(elems));
  }

  Result<Value> DecodeMap(const Node& n, const Type& t) {
    if (!r_.IsMap(n)) return Wrong(n, "a " + t.FriendlyName());
    size_t size = r_.MapSize(n);
    ValueMap entries;
    entries.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      auto key = r_.MapKey(n, i);
      if (!key) return Problem(key.error().message());
      StepGuard g(steps_, KeyStep(*key));
      auto v = Decode(r_.MapValue(n, i), t.ElementType());
      if (!v) return v;
      size_t before = entries.size();
      entries.emplace_hint(entries.end(), std::string(*key), *std::move(v));
      if (entries.size() == before) return Problem("duplicate map key");
    }
    return MapVal(t.ElementType(), std::move(entries));
  }

  Result<Value> DecodeObject(const Node& n, const Type& t) {
    if (!r_.IsMap(n)) return Wrong(n, "an object");
    const auto& attrs = t.Attributes();
    size_t size = r_.MapSize(n);
    ValueMap values;
    values.reserve(attrs.size());
    // Hosts write attributes sorted, so the next attribute in order is tried before a search.
    auto next = attrs.begin();
    for (size_t i = 0; i < size; ++i) {
      auto name = r_.MapKey(n, i);
      if (!name) return Problem(name.error().message());
      auto at = next != attrs.end() && next->first == *name ? next : attrs.find(*name);
      if (at == attrs.end()) {
        if (r_.DropsUnknownAttributes()) continue;
        return Problem(fmt::format("unsupported attribute \"{}\"", *name));
      }
      next = std::next(at);
      StepGuard g(steps_, AttributeStep(at->first));
      auto v = Decode(r_.MapValue(n, i), at->second);
      if (!v) return v;
      size_t before = values.size();
      values.emplace_hint(values.end(), at->first, *std::move(v));
      if (values.size() == before) return Problem("attribute given twice");
    }
    if (values.size() != attrs.size()) {
      for (const auto& [name, at] : attrs) {
        if (values.contains(name)) continue;
        if constexpr (Reader::kMissingAttributesAreNull) {
          values.emplace(name, NullVal(at));
        } else {
          StepGuard g(steps_, AttributeStep(name));
          return Problem(fmt::format("attribute is missing: an object with {} attributes is required, got {}",
                                     attrs.size(), size));
        }
      }
    }
    return ObjectVal(t, std::move(values));
  }
};

}  // namespace sdk::cty::internal
