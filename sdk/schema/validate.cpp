#include "sdk/schema/validate.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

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

// Why a whole number does not fit the attribute's range, or nothing when it fits. A sensitive value is not
// repeated in the message.
std::optional<std::string> RangeProblem(const Schema& s, const cty::Number& n) {
  const std::string shown = s.sensitive ? "the value" : n.ToString();
  const auto i = n.ToInt64();
  const bool bounded =
      s.min_int != std::numeric_limits<int64_t>::min() || s.max_int != std::numeric_limits<int64_t>::max();
  if (!i && !bounded) {
    return "the number is out of range for an integer" + (s.sensitive ? "" : ", got " + n.ToString());
  }
  const bool below = i ? *i < s.min_int : n.ToString().starts_with('-');
  if (below) return fmt::format("{} is out of range (at least {})", shown, s.min_int);
  if (!i || *i > s.max_int) return fmt::format("{} is out of range (at most {})", shown, s.max_int);
  return std::nullopt;
}

class Validator {
 public:
  // `numbers_only` runs the whole-number checks alone: what must still hold of values known only at apply.
  Validator(const SchemaMap& root, const cty::Value& config, bool numbers_only)
      : root_(root), config_(config), numbers_only_(numbers_only) {}

  Diagnostics Run() {
    Block(root_, config_, {}, "", false);
    return std::move(diags_);
  }

 private:
  const SchemaMap& root_;
  const cty::Value& config_;
  const bool numbers_only_;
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
    if (!numbers_only_ && !Presence(s, v, path, key)) return;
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

  // Required keys, keys the user may not set and conflicts; false when the value is not to be looked into.
  bool Presence(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key) {
    if (s.required && IsUnset(s, v) && !HasDefaultValue(s)) {
      Error(path, fmt::format("\"{}\": required field is not set", key));
      return false;
    }
    if (s.computed && !s.optional && !s.required && !v.IsNull()) {
      Error(path, fmt::format("\"{}\": this field cannot be set", key));
      return false;
    }
    if (IsPresent(v)) {
      for (const auto& other : s.conflicts_with) {
        auto target = LookupFlat(root_, config_, other);
        if (target && IsPresent(target->value))
          Error(path, fmt::format("\"{}\": conflicts with {}", key, other));
      }
    }
    return true;
  }

  void Sequence(const Schema& s, const cty::Value& v, const cty::Path& path, const std::string& key,
                bool in_set) {
    const auto& elems = v.Elements();
    if (!numbers_only_) ItemLimits(s, elems.size(), path, key);
    for (size_t i = 0; i < elems.size(); ++i) {
      bool element_in_set = in_set || s.type == ValueType::Set;
      cty::Path at = element_in_set ? path : path.Index(static_cast<int64_t>(i));
      std::string element_key = fmt::format("{}.{}", key, i);
      if (elems[i].IsNull()) {
        if (!numbers_only_) Error(at, fmt::format("\"{}\": null value found in list", element_key));
      } else if (const Resource* r = s.ElemResource()) {
        Block(r->schema, elems[i], at, element_key + ".", element_in_set);
      } else if (const Schema* e = s.ElemSchema()) {
        Element(*e, elems[i], at, element_key, element_in_set);
      }
    }
  }

  void ItemLimits(const Schema& s, size_t count, const cty::Path& path, const std::string& key) {
    if (s.max_items > 0 && count > static_cast<size_t>(s.max_items)) {
      Error(path, fmt::format("\"{}\": attribute supports {} item maximum, but config has {} declared", key,
                              s.max_items, count));
    }
    if (s.min_items > 0 && count < static_cast<size_t>(s.min_items)) {
      Error(path, fmt::format("\"{}\": attribute supports {} item minimum, but config has only {} declared",
                              key, s.min_items, count));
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
      if (!n.IsInteger()) {
        // A sensitive value is not repeated in the message.
        std::string got = s.sensitive ? "" : ", got " + n.ToString();
        Error(path, fmt::format("\"{}\": a whole number is required{}", key, got));
        return;
      }
      if (auto problem = RangeProblem(s, n)) {
        Error(path, fmt::format("\"{}\": {}", key, *problem));
        return;
      }
    }
    Hook(s, v, path);
  }

  // The attribute's own hook, given the whole value: a single value, or a whole list, set or map (such as a
  // list of blocks whose names must differ).
  void Hook(const Schema& s, const cty::Value& v, const cty::Path& path) {
    if (!s.validate || numbers_only_) return;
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
  return Validator(schema, config, /*numbers_only=*/false).Run();
}

Diagnostics CheckNumbers(const SchemaMap& schema, const cty::Value& value) {
  return Validator(schema, value, /*numbers_only=*/true).Run();
}

}  // namespace sdk::schema
