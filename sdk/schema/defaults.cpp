/*
 * Replaces null attributes by their schema defaults, converted to the attribute's type.
 * ApplyDefaults starts Apply with an empty path; Apply rebuilds an object attribute by attribute,
 * and ApplyToAttribute either takes a default or returns to Apply for each nested element. The
 * path grows on the way down so that DefaultFor can name the place that failed. The first error
 * ends the walk, and no partly filled object is returned.
 */
#include "sdk/schema/defaults.h"

#include <fmt/format.h>

namespace sdk::schema {

namespace {

Result<cty::Value> Convert(const cty::Value& v, const cty::Type& want) {
  if (v.type() == want) return v;
  // Only text is converted: "8080" can become a number and "1" a bool. Text that does not parse
  // falls through to the error, as does any other mismatch of types.
  if (v.type().kind() == cty::Kind::String) {
    const std::string& s = v.AsString();
    if (want.kind() == cty::Kind::Number) {
      auto n = cty::Number::Parse(s);
      if (n) return cty::NumberVal(*std::move(n));
    }
    if (want.kind() == cty::Kind::Bool) {
      if (s == "true" || s == "1") return cty::BoolVal(true);
      if (s == "false" || s == "0") return cty::BoolVal(false);
    }
  }
  return Fail(
      fmt::format("a {} default cannot be used as a {}", v.type().FriendlyName(), want.FriendlyName()));
}

Result<cty::Value> Apply(const SchemaMap& schema, const cty::Value& object, const cty::Path& path);

Result<cty::Value> ApplyToAttribute(const Schema& s, const cty::Value& v, const cty::Path& path) {
  if (v.IsNull() && s.HasDefault()) return DefaultFor(s, v.type(), path);
  const Resource* r = s.ElemResource();
  if (r == nullptr || v.IsNull() || v.IsUnknown()) return v;
  std::vector<cty::Value> elems;
  for (size_t i = 0; i < v.Elements().size(); ++i) {
    // A set element has no index step, so an error inside one carries the path of the set.
    auto e = Apply(r->schema, v.Elements()[i],
                   s.type == ValueType::List ? path.Index(static_cast<int64_t>(i)) : path);
    if (!e) return e;
    elems.push_back(*std::move(e));
  }
  return s.type == ValueType::List ? cty::ListVal(v.type().ElementType(), std::move(elems))
                                   : cty::SetVal(v.type().ElementType(), std::move(elems));
}

Result<cty::Value> Apply(const SchemaMap& schema, const cty::Value& object, const cty::Path& path) {
  if (object.IsNull() || object.IsUnknown()) return object;
  cty::ValueMap attrs = object.Entries();
  for (auto& [name, v] : attrs) {
    auto s = schema.find(name);
    if (s == schema.end()) continue;
    auto updated = ApplyToAttribute(s->second, v, path.Attribute(name));
    if (!updated) return updated;
    v = *std::move(updated);
  }
  return cty::ObjectVal(object.type(), std::move(attrs));
}

}  // namespace

Result<cty::Value> DefaultFor(const Schema& s, const cty::Type& type, const cty::Path& path) {
  // The path goes into the message as text and also into a PathDetail, from which FromError takes
  // the diagnostic's attribute.
  auto fail = [&](const Error& e) {
    return Fail(Error(fmt::format("{}: invalid default: {}", path.ToString(), e.message()))
                    .With(cty::PathDetail{path}));
  };
  auto d = s.DefaultValue();
  if (!d) return fail(d.error());
  // Null is answered before Convert, which would read a String's text.
  if (d->IsNull()) return cty::NullVal(type);
  auto converted = Convert(*d, type);
  if (!converted) return fail(converted.error());
  return converted;
}

Result<cty::Value> ApplyDefaults(const SchemaMap& schema, const cty::Value& object) {
  return Apply(schema, object, {});
}

}  // namespace sdk::schema
