#include "sdk/schema/validate.h"

#include <fmt/format.h>

#include "sdk/schema/flat_path.h"

namespace sdk::schema {

namespace {

bool IsCollection(const Schema& s) {
  return s.type == ValueType::List || s.type == ValueType::Set || s.type == ValueType::Map;
}

// Null, or an empty collection: what a required key may not be.
bool IsUnset(const Schema& s, const cty::Value& v) {
  if (v.IsNull()) return true;
  return IsCollection(s) && v.IsKnown() && v.Length() == 0;
}

// Whether a key holds something. An unknown may still turn out null, so it is not held against a conflict.
bool IsPresent(const cty::Value& v) {
  if (v.IsNull() || v.IsUnknown()) return false;
  auto k = v.type().kind();
  if (k == cty::Kind::List || k == cty::Kind::Set || k == cty::Kind::Map) return v.Length() > 0;
  return true;
}

class Validator {
 public:
  Validator(const SchemaMap& root, const cty::Value& config) : root_(root), config_(config) {}

  Diagnostics Run() {
    Block(root_, config_, {}, "", false);
    return std::move(diags_);
  }

 private:
  const SchemaMap& root_;
  const cty::Value& config_;
  Diagnostics diags_;

  void Error(const cty::Path& path, std::string summary) {
    diags_.push_back(ErrorDiagnostic(std::move(summary), path));
  }

  // Inside a set element (`in_set`) paths stop at the set: no step can address the element.
  void Block(const SchemaMap& schema, const cty::Value& object, const cty::Path& path,
             const std::string& prefix, bool in_set) {
    if (object.IsNull() || object.IsUnknown()) return;
    for (const auto& [name, s] : schema) {
      const cty::Value* found = object.Attr(name);
      cty::Value v = found ? *found : cty::Value();
      Attribute(s, v, in_set ? path : path.Attribute(name), prefix + name, in_set);
    }
  }

  void Attribute(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key,
                 bool in_set) {
    if (s.required && IsUnset(s, v) && !HasDefaultValue(s)) {
      Error(path, fmt::format("\"{}\": required field is not set", key));
      return;
    }
    if (s.computed && !s.optional && !s.required && !v.IsNull()) {
      Error(path, fmt::format("\"{}\": this field cannot be set", key));
      return;
    }
    if (IsPresent(v)) {
      for (const auto& other : s.conflicts_with) {
        auto target = LookupFlat(root_, config_, other);
        if (target && IsPresent(target->value))
          Error(path, fmt::format("\"{}\": conflicts with {}", key, other));
      }
    }
    if (v.IsNull() || v.IsUnknown()) return;
    switch (s.type) {
      case ValueType::List:
      case ValueType::Set:
        Sequence(s, v, path, key, in_set);
        Hook(s, v, path);
        break;
      case ValueType::Map:
        Map(s, v, path, key, in_set);
        Hook(s, v, path);
        break;
      default:
        Primitive(s, v, path, key);
        break;
    }
  }

  void Sequence(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key,
                bool in_set) {
    const auto& elems = v.Elements();
    if (s.max_items > 0 && elems.size() > static_cast<size_t>(s.max_items)) {
      Error(path, fmt::format("\"{}\": attribute supports {} item maximum, but config has {} declared", key,
                              s.max_items, elems.size()));
    }
    if (s.min_items > 0 && elems.size() < static_cast<size_t>(s.min_items)) {
      Error(path, fmt::format("\"{}\": attribute supports {} item minimum, but config has only {} declared",
                              key, s.min_items, elems.size()));
    }
    for (size_t i = 0; i < elems.size(); ++i) {
      bool element_in_set = in_set || s.type == ValueType::Set;
      cty::Path at = element_in_set ? path : path.Index(static_cast<int64_t>(i));
      std::string element_key = fmt::format("{}.{}", key, i);
      if (elems[i].IsNull()) {
        Error(at, fmt::format("\"{}\": null value found in list", element_key));
      } else if (const Resource* r = s.ElemResource()) {
        Block(r->schema, elems[i], at, element_key + ".", element_in_set);
      } else if (const Schema* e = s.ElemSchema()) {
        Element(*e, elems[i], at, element_key, element_in_set);
      }
    }
  }

  void Map(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key, bool in_set) {
    const Schema* e = s.ElemSchema();
    if (e == nullptr) return;
    for (const auto& [k, entry] : v.Entries()) {
      if (!entry.IsNull()) Element(*e, entry, in_set ? path : path.Key(k), key + "." + k, in_set);
    }
  }

  void Element(const Schema& e, const cty::Value& v, const cty::Path& path, const std::string& key,
               bool in_set) {
    if (v.IsUnknown()) return;
    if (IsCollection(e)) {
      Attribute(e, v, path, key, in_set);
    } else {
      Primitive(e, v, path, key);
    }
  }

  void Primitive(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key) {
    if (s.type == ValueType::Int) {
      const cty::Number& n = v.AsNumber();
      // A sensitive value is not repeated in the message.
      std::string got = s.sensitive ? "" : ", got " + n.ToString();
      if (!n.IsInteger()) {
        Error(path, fmt::format("\"{}\": a whole number is required{}", key, got));
        return;
      }
      if (!n.ToInt64()) {
        Error(path, fmt::format("\"{}\": the number is out of range for an integer{}", key, got));
        return;
      }
    }
    Hook(s, v, path);
  }

  // The attribute's own hook, given the whole value: a single value, or a whole list, set or map (such as a
  // list of blocks whose names must differ).
  void Hook(const Schema& s, const cty::Value& v, const cty::Path& path) {
    if (!s.validate) return;
    for (auto d : s.validate(v, path)) {
      if (d.attribute.empty()) d.attribute = path;
      diags_.push_back(std::move(d));
    }
  }

  static bool HasDefaultValue(const Schema& s) {
    if (!s.HasDefault()) return false;
    auto d = s.DefaultValue();
    return d && !d->IsNull();
  }
};

}  // namespace

Diagnostics ValidateConfig(const SchemaMap& schema, const cty::Value& config) {
  return Validator(schema, config).Run();
}

}  // namespace sdk::schema
