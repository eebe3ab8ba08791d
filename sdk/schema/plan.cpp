#include "sdk/schema/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "sdk/schema/read_form.h"

namespace sdk::schema {

using cty::Kind;
using cty::Path;
using cty::Type;
using cty::Value;

namespace {

// The member `name` of an object; null of the member's type when the object is null, unknown or lacks it.
Value MemberOf(const Value& object, const std::string& name, const Type& type) {
  if (object.IsNull() || object.IsUnknown()) return cty::NullVal(type);
  const Value* v = object.Attr(name);
  return v ? *v : cty::NullVal(type);
}

Value Rebuilt(const Value& like, std::vector<Value> elems) {
  const Type& t = like.type();
  return t.kind() == Kind::List ? cty::ListVal(t.ElementType(), std::move(elems))
                                : cty::SetVal(t.ElementType(), std::move(elems));
}

// A value with its changing parts unknown or missing compares as different.
bool Differs(const Value& a, const Value& b) {
  if (!a.IsWhollyKnown() || !b.IsWhollyKnown()) return true;
  return !(ReadForm(a, a.type()) == ReadForm(b, b.type()));
}

// ---- defaults ----

Result<Value> DefaultFor(const Schema& s, const Type& type, const Path& path) {
  auto fail = [&](const std::string& why) {
    return Fail(
        Error(fmt::format("{}: invalid default: {}", path.ToString(), why)).With(cty::PathDetail{path}));
  };
  auto d = s.DefaultValue();
  if (!d) return fail(d.error().message());
  if (d->IsNull() || d->type() == type) return *d;
  if (d->type().kind() == Kind::String && type.kind() == Kind::Number) {
    if (auto n = cty::Number::Parse(d->AsString())) return cty::NumberVal(*std::move(n));
  }
  if (d->type().kind() == Kind::String && type.kind() == Kind::Bool) {
    if (d->AsString() == "true") return cty::BoolVal(true);
    if (d->AsString() == "false") return cty::BoolVal(false);
  }
  return fail(fmt::format("a {} cannot be used as a {}", d->type().FriendlyName(), type.FriendlyName()));
}

// Fills the default of every attribute that the configuration leaves null. `config` is the configuration's
// counterpart of `planned`; set elements cannot be paired with configuration, so there `planned` itself
// speaks.
Result<Value> FillDefaults(const SchemaMap& schema, const Value& planned, const Value& config,
                           const Path& path) {
  if (planned.IsNull() || planned.IsUnknown()) return planned;
  cty::ValueMap attrs = planned.Entries();
  for (const auto& [name, s] : schema) {
    auto it = attrs.find(name);
    if (it == attrs.end()) continue;
    Value& v = it->second;
    Path at = path.Attribute(name);
    Value c = MemberOf(config, name, v.type());
    if (s.HasDefault() && c.IsNull()) {
      auto d = DefaultFor(s, v.type(), at);
      if (!d) return d;
      if (!d->IsNull()) v = *std::move(d);
      continue;
    }
    const Resource* r = s.ElemResource();
    if (!r || v.IsNull() || v.IsUnknown() || c.IsUnknown()) continue;
    std::vector<Value> elems;
    for (size_t i = 0; i < v.Elements().size(); ++i) {
      const Value& e_in = v.Elements()[i];
      bool listed = s.type == ValueType::List;
      const Value& ce =
          !listed ? e_in : (i < c.Elements().size() ? c.Elements()[i] : cty::NullVal(e_in.type()));
      auto e = FillDefaults(r->schema, e_in, ce, listed ? at.Index(static_cast<int64_t>(i)) : at);
      if (!e) return e;
      elems.push_back(*std::move(e));
    }
    v = Rebuilt(v, std::move(elems));
  }
  return cty::ObjectVal(planned.type(), std::move(attrs));
}

// ---- suppression ----

std::string Text(const Value& v) {
  if (v.IsNull() || v.IsUnknown()) return "";
  switch (v.type().kind()) {
    case Kind::String:
      return v.AsString();
    case Kind::Number:
      return v.AsNumber().ToString();
    case Kind::Bool:
      return v.AsBool() ? "true" : "false";
    default:
      return "";
  }
}

class Suppressor {
 public:
  Suppressor(const SuppressQuery& ask, const Value& planned) : ask_(ask), planned_(planned) {}

  // Keeps the prior value wherever a hook ignores the difference. Only places that both sides hold, and whose
  // planned value is known, are offered: an unknown may yet turn out to be a real change.
  Value Object(const SchemaMap& schema, const Value& prior, const Value& planned, const std::string& prefix) {
    if (prior.IsNull() || prior.IsUnknown() || planned.IsNull() || planned.IsUnknown()) return planned;
    cty::ValueMap attrs = planned.Entries();
    for (const auto& [name, s] : schema) {
      auto it = attrs.find(name);
      if (it == attrs.end()) continue;
      Value& x = it->second;
      Value p = MemberOf(prior, name, x.type());
      if (x == p || !x.IsWhollyKnown()) continue;
      x = Attribute(s, p, x, prefix + name);
    }
    return cty::ObjectVal(planned.type(), std::move(attrs));
  }

 private:
  const SuppressQuery& ask_;
  const Value& planned_;

  bool Ask(const Schema& s, const std::string& key, const Value& old_v, const Value& new_v) {
    return s.diff_suppress && ask_(s, key, Text(old_v), Text(new_v), planned_);
  }

  Value Attribute(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    switch (s.type) {
      case ValueType::String:
      case ValueType::Int:
      case ValueType::Float:
      case ValueType::Bool:
        return Ask(s, key, p, x) ? p : x;
      case ValueType::Map:
        return MapEntries(s, p, x, key);
      case ValueType::List:
      case ValueType::Set:
        if (const Resource* r = s.ElemResource()) return BlockElements(*r, s, p, x, key);
        return Collection(s, p, x, key);
    }
    return x;
  }

  // Each differing entry on its own: a suppressed one keeps the prior entry, or stays absent.
  Value MapEntries(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    if (!s.diff_suppress) return x;
    Value none = cty::NullVal(x.type().ElementType());
    auto ignored = [&](const std::string& k, const Value* pv, const Value* xv) {
      return !(pv && xv && *pv == *xv) && Ask(s, key + "." + k, pv ? *pv : none, xv ? *xv : none);
    };
    cty::ValueMap entries;
    for (const auto& [k, xv] : x.Entries()) {
      const Value* pv = p.Attr(k);
      if (!ignored(k, pv, &xv)) {
        entries.emplace(k, xv);
      } else if (pv) {
        entries.emplace(k, *pv);
      }
    }
    for (const auto& [k, pv] : p.Entries()) {
      if (!x.Attr(k) && ignored(k, &pv, nullptr)) entries.emplace(k, pv);
    }
    return cty::MapVal(x.type().ElementType(), std::move(entries));
  }

  // A list or set of primitives is kept whole: the prior value stays only when every differing key is
  // ignored.
  Value Collection(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    const Schema* elem = s.ElemSchema();
    Value pr = ReadForm(p, p.type()), xr = ReadForm(x, x.type());
    const auto& pl = pr.Elements();
    const auto& xl = xr.Elements();
    bool asked = false, all = true;
    auto ask = [&](const Schema* hs, const std::string& k, const Value& o, const Value& n) {
      if (!hs || !hs->diff_suppress) {
        all = false;
        return;
      }
      asked = true;
      all = all && Ask(*hs, k, o, n);
    };
    if (pl.size() != xl.size())
      ask(&s, key + ".#", cty::IntVal(static_cast<int64_t>(pl.size())),
          cty::IntVal(static_cast<int64_t>(xl.size())));
    Value none = cty::NullVal(x.type().ElementType());
    for (size_t i = 0; i < std::max(pl.size(), xl.size()); ++i) {
      const Value& o = i < pl.size() ? pl[i] : none;
      const Value& n = i < xl.size() ? xl[i] : none;
      if (!(o == n)) ask(elem, fmt::format("{}.{}", key, i), o, n);
    }
    return asked && all ? p : x;
  }

  // Blocks of a list are offered member by member at their index; set elements cannot be paired, so a set of
  // blocks is never offered.
  Value BlockElements(const Resource& r, const Schema& s, const Value& p, const Value& x,
                      const std::string& key) {
    if (s.type != ValueType::List || p.IsNull() || x.IsNull()) return x;
    std::vector<Value> elems = x.Elements();
    for (size_t i = 0; i < elems.size() && i < p.Elements().size(); ++i) {
      elems[i] = Object(r.schema, p.Elements()[i], elems[i], fmt::format("{}.{}.", key, i));
    }
    return Rebuilt(x, std::move(elems));
  }
};

// ---- unknowns ----

// What configuration decides of a block: its computed members nulled.
Value Written(const SchemaMap& schema, const Value& v) {
  if (v.IsNull() || v.IsUnknown()) return v;
  cty::ValueMap attrs = v.Entries();
  for (auto& [name, a] : attrs) {
    auto s = schema.find(name);
    if (s != schema.end() && s->second.computed) a = cty::NullVal(a.type());
  }
  return cty::ObjectVal(v.type(), std::move(attrs));
}

// The prior element that a set element continues: the first one that configuration could not tell apart from
// it.
const Value* SetCounterpart(const SchemaMap& schema, const Value& prior_set, const Value& elem) {
  Value written = Written(schema, elem);
  for (const auto& p : prior_set.Elements()) {
    if (Written(schema, p) == written) return &p;
  }
  return nullptr;
}

// Marks unknown every computed attribute that is null in a part of the object that has no prior counterpart:
// the whole object on create, and blocks that this change adds.
Value MarkNewComputed(const SchemaMap& schema, const Value& planned, const Value* prior, bool root) {
  if (planned.IsNull() || planned.IsUnknown()) return planned;
  bool is_new = prior == nullptr || prior->IsNull();
  cty::ValueMap attrs = planned.Entries();
  if (root && is_new && !schema.contains("id")) {
    if (auto id = attrs.find("id"); id != attrs.end() && id->second.IsNull())
      id->second = cty::UnknownVal(Type::String());
  }
  for (const auto& [name, s] : schema) {
    auto it = attrs.find(name);
    if (it == attrs.end()) continue;
    Value& x = it->second;
    if (s.computed && x.IsNull() && is_new) {
      x = cty::UnknownVal(x.type());
      continue;
    }
    const Resource* r = s.ElemResource();
    if (!r || x.IsNull() || x.IsUnknown()) continue;
    Value p = is_new ? cty::NullVal(x.type()) : MemberOf(*prior, name, x.type());
    std::vector<Value> elems;
    for (size_t i = 0; i < x.Elements().size(); ++i) {
      const Value* pe = nullptr;
      if (!p.IsNull() && s.type == ValueType::List && i < p.Elements().size()) pe = &p.Elements()[i];
      if (!p.IsNull() && s.type == ValueType::Set) pe = SetCounterpart(r->schema, p, x.Elements()[i]);
      elems.push_back(MarkNewComputed(r->schema, x.Elements()[i], pe, false));
    }
    x = Rebuilt(x, std::move(elems));
  }
  return cty::ObjectVal(planned.type(), std::move(attrs));
}

// ---- replacement ----

bool HasForceNew(const SchemaMap& schema) {
  return std::any_of(schema.begin(), schema.end(), [](const auto& e) {
    const Resource* r = e.second.ElemResource();
    return e.second.force_new || (r && HasForceNew(r->schema));
  });
}

// The paths of force-new attributes whose planned value differs from the prior one. A change inside a set is
// reported at the set.
void ForceNewPaths(const SchemaMap& schema, const Value& prior, const Value& planned, const Path& path,
                   std::vector<Path>& out) {
  for (const auto& [name, s] : schema) {
    const Value* tv = !planned.IsNull() && !planned.IsUnknown() ? planned.Attr(name) : prior.Attr(name);
    if (!tv) continue;
    Value p = MemberOf(prior, name, tv->type());
    Value x = planned.IsUnknown() ? cty::UnknownVal(tv->type()) : MemberOf(planned, name, tv->type());
    Path at = path.Attribute(name);
    const Resource* r = s.ElemResource();
    if (s.force_new || (r && s.type == ValueType::Set && HasForceNew(r->schema))) {
      if (Differs(p, x)) out.push_back(at);
      continue;
    }
    if (!r || s.type != ValueType::List) continue;
    if (x.IsUnknown()) {
      if (HasForceNew(r->schema)) out.push_back(at);
      continue;
    }
    Value none = cty::NullVal(tv->type().ElementType());
    size_t n = std::max(p.Elements().size(), x.Elements().size());
    for (size_t i = 0; i < n; ++i) {
      const Value& pe = i < p.Elements().size() ? p.Elements()[i] : none;
      const Value& xe = i < x.Elements().size() ? x.Elements()[i] : none;
      ForceNewPaths(r->schema, pe, xe, at.Index(static_cast<int64_t>(i)), out);
    }
  }
}

}  // namespace

Result<PlannedChange> PlanChange(const SchemaMap& schema, const Value& prior, const Value& proposed,
                                 const Value& config, const SuppressQuery& suppress) {
  if (proposed.IsNull()) return PlannedChange{proposed, {}, false};
  auto planned = FillDefaults(schema, proposed, config, Path());
  if (!planned) return std::unexpected(planned.error());
  if (prior.IsNull()) return PlannedChange{MarkNewComputed(schema, *planned, nullptr, true), {}, false};

  Value kept = Suppressor(suppress, *planned).Object(schema, prior, *planned, "");
  std::vector<Path> replace;
  ForceNewPaths(schema, prior, kept, Path(), replace);
  if (!replace.empty()) {
    // A replacement: the new object is planned as a create from the configuration alone.
    auto fresh = FillDefaults(schema, config, config, Path());
    if (!fresh) return std::unexpected(fresh.error());
    return PlannedChange{MarkNewComputed(schema, *fresh, nullptr, true), std::move(replace), false};
  }
  Value result = MarkNewComputed(schema, kept, &prior, true);
  if (result == prior) return PlannedChange{prior, {}, true};
  return PlannedChange{std::move(result), {}, false};
}

}  // namespace sdk::schema
