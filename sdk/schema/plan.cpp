#include "sdk/schema/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "sdk/schema/core_schema.h"
#include "sdk/schema/counterparts.h"
#include "sdk/schema/defaults.h"
#include "sdk/schema/read_form.h"

namespace sdk::schema {

using cty::Kind;
using cty::Path;
using cty::Type;
using cty::Value;

namespace {

// The member `name` of an object; null when the object is null, unknown or lacks it.
const Value* MemberOf(const Value& object, std::string_view name) {
  if (object.IsNull() || object.IsUnknown()) return nullptr;
  return object.Attr(name);
}

bool IsNullMember(const Value& object, std::string_view name) {
  const Value* v = MemberOf(object, name);
  return v == nullptr || v->IsNull();
}

// An object, list or set rebuilt only when one of its parts changes, so that walks over a large value that
// change little copy little.
class Edited {
 public:
  explicit Edited(const Value& original) : original_(original) {}
  void Put(std::string_view name, Value v) {
    if (!attrs_) attrs_ = original_.Entries();
    (*attrs_)[name] = std::move(v);
  }
  void Put(size_t index, Value v) {
    if (!elems_) elems_ = original_.Elements();
    (*elems_)[index] = std::move(v);
  }
  Value Done() && {
    const Type& t = original_.type();
    if (attrs_) return cty::ObjectVal(t, std::move(*attrs_));
    if (!elems_) return original_;
    return t.kind() == Kind::List ? cty::ListVal(t.ElementType(), std::move(*elems_))
                                  : cty::SetVal(t.ElementType(), std::move(*elems_));
  }

 private:
  const Value& original_;
  std::optional<cty::ValueMap> attrs_;
  std::optional<std::vector<Value>> elems_;
};

// A value with its changing parts unknown compares as different; a missing one (an untyped null) reads as the
// zero value of the other's type.
bool Differs(const Value& a, const Value& b) {
  if (!a.IsWhollyKnown() || !b.IsWhollyKnown()) return true;
  const Type& type = a.type().kind() == Kind::Dynamic ? b.type() : a.type();
  return !(ReadForm(a, type) == ReadForm(b, type));
}

// ---- the proposal ----

// An optional + computed attribute configured as its zero value plans as if the configuration left it out:
// empty text, an empty list or set. The platform can hold no such value and fills in its own, so planning
// the zero would want it back on every run. An empty map stays: its entries are compared one by one, so `{}`
// says that none of the configuration's own entries remain, while a hook keeps the platform's.
bool ZeroMeansUnset(const Schema& s, const Value& c) {
  return s.optional && s.computed && s.type != ValueType::Map && !c.IsNull() && IsNullOrZero(c);
}

// Whether a member that `s` is derived from changes from the counterpart `aligned` to `config`.
bool SourceChanges(const Schema& s, const Value& aligned, const Value& config) {
  return std::any_of(s.derived_from.begin(), s.derived_from.end(), [&](const std::string& source) {
    const Value* was = MemberOf(aligned, source);
    const Value* now = MemberOf(config, source);
    return was && now && Differs(*was, *now);
  });
}

// The host's proposal with each element of a list of blocks merged with its counterpart in `aligned` (the
// host merges it with the prior element at its index): a computed attribute that the configuration leaves
// out, or sets to a zero that means unset, takes the counterpart's value, or none for a new element, or is
// unknown where a member it is derived from changes; the rest stays as the host proposed. Sets stay as the
// host paired them.
Value Proposal(const SchemaMap& schema, const Value& aligned, const Value& config, const Value& proposed) {
  if (proposed.IsNull() || proposed.IsUnknown() || config.IsNull() || config.IsUnknown()) return proposed;
  Edited out(proposed);
  for (const auto& [name, s] : schema) {
    const Value* x = proposed.Attr(name);
    const Value* c = config.Attr(name);
    if (x == nullptr || c == nullptr) continue;
    const Value* a = MemberOf(aligned, name);
    if (const Resource* r = s.ElemResource(); r && IsBlock(s)) {
      if (s.type != ValueType::List || x->IsNull() || x->IsUnknown()) continue;
      bool paired = a && !a->IsNull() && !a->IsUnknown();
      Edited elems(*x);
      for (size_t i = 0; i < x->Elements().size() && i < c->Elements().size(); ++i) {
        const Value none = cty::NullVal(x->type().ElementType());
        const Value& pe = paired && i < a->Elements().size() ? a->Elements()[i] : none;
        Value merged = Proposal(r->schema, pe, c->Elements()[i], x->Elements()[i]);
        if (!(merged == x->Elements()[i])) elems.Put(i, std::move(merged));
      }
      Value rebuilt = std::move(elems).Done();
      if (!(rebuilt == *x)) out.Put(name, std::move(rebuilt));
      continue;
    }
    if (!s.computed || !(c->IsNull() || ZeroMeansUnset(s, *c))) continue;
    Value want = !a                                  ? cty::NullVal(x->type())
                 : SourceChanges(s, aligned, config) ? cty::UnknownVal(x->type())
                                                     : *a;
    if (!(want == *x)) out.Put(name, std::move(want));
  }
  return std::move(out).Done();
}

// ---- defaults ----

// Fills the default of every attribute that the configuration leaves null. `config` is the configuration's
// counterpart of `planned`; set elements cannot be paired with configuration, so there `planned` itself
// speaks.
Result<Value> FillDefaults(const SchemaMap& schema, const Value& planned, const Value& config,
                           const Path& path) {
  if (planned.IsNull() || planned.IsUnknown()) return planned;
  Edited out(planned);
  for (const auto& [name, s] : schema) {
    const Value* v = planned.Attr(name);
    if (v == nullptr) continue;
    if (s.HasDefault()) {
      if (!IsNullMember(config, name)) continue;
      auto d = DefaultFor(s, v->type(), path.Attribute(name));
      if (!d) return d;
      if (!d->IsNull() && !(*d == *v)) out.Put(name, *std::move(d));
      continue;
    }
    const Resource* r = s.ElemResource();
    const Value* c = MemberOf(config, name);
    if (!r || v->IsNull() || v->IsUnknown() || (c && c->IsUnknown())) continue;
    bool listed = s.type == ValueType::List;
    Path at = path.Attribute(name);
    Edited elems(*v);
    for (size_t i = 0; i < v->Elements().size(); ++i) {
      const Value& e = v->Elements()[i];
      static const Value kNone;
      const Value& ce = !listed ? e : (c && i < c->Elements().size() ? c->Elements()[i] : kNone);
      auto filled = FillDefaults(r->schema, e, ce, listed ? at.Index(static_cast<int64_t>(i)) : at);
      if (!filled) return filled;
      if (!(*filled == e)) elems.Put(i, *std::move(filled));
    }
    Value rebuilt = std::move(elems).Done();
    if (!(rebuilt == *v)) out.Put(name, std::move(rebuilt));
  }
  return std::move(out).Done();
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

  // Keeps the prior value wherever a difference is meaningless: an optional attribute that is unset on one
  // side and zero on the other, or a difference a hook ignores. Each known value is decided on its own,
  // inside lists, maps and blocks; unknown values are left alone, since they may yet turn out to be real
  // changes. So a value is planned alike whether or not other values are still unknown.
  Value Object(const SchemaMap& schema, const Value& prior, const Value& planned, const std::string& prefix) {
    if (prior.IsNull() || prior.IsUnknown() || planned.IsNull() || planned.IsUnknown()) return planned;
    Edited out(planned);
    for (const auto& [name, s] : schema) {
      const Value* x = planned.Attr(name);
      if (x == nullptr || x->IsUnknown()) continue;
      const Value* pv = prior.Attr(name);
      Value p = pv ? *pv : cty::NullVal(x->type());
      if (*x == p) continue;
      Value kept = Attribute(s, p, *x, prefix + name);
      if (!(kept == *x)) out.Put(name, std::move(kept));
    }
    return std::move(out).Done();
  }

 private:
  const SuppressQuery& ask_;
  const Value& planned_;

  bool Ask(const Schema* s, const std::string& key, const Value& old_v, const Value& new_v) {
    return s && s->diff_suppress && ask_(*s, key, Text(old_v), Text(new_v), planned_);
  }

  Value Attribute(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    // Null and the zero value are one value of an optional attribute: the prior's form stays.
    if (!IsBlock(s) && s.optional && IsNullOrZero(p) && IsNullOrZero(x)) return p;
    switch (s.type) {
      case ValueType::String:
      case ValueType::Int:
      case ValueType::Float:
      case ValueType::Bool:
        return Ask(&s, key, p, x) ? p : x;
      case ValueType::Map:
        return MapEntries(s, p, x, key);
      case ValueType::List:
      case ValueType::Set:
        if (const Resource* r = s.ElemResource()) return BlockElements(*r, s, p, x, key);
        return Collection(s, p, x, key);
    }
    return x;
  }

  // Each differing known entry on its own: a suppressed one keeps the prior entry, or stays absent.
  Value MapEntries(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    if (!s.diff_suppress || p.IsNull()) return x;
    Value none = cty::NullVal(x.type().ElementType());
    auto ignored = [&](const std::string& k, const Value* pv, const Value* xv) {
      return !(pv && xv && *pv == *xv) && Ask(&s, key + "." + k, pv ? *pv : none, xv ? *xv : none);
    };
    cty::ValueMap entries;
    for (const auto& [k, xv] : x.Entries()) {
      const Value* pv = p.Attr(k);
      if (xv.IsUnknown() || !ignored(k, pv, &xv)) {
        entries.emplace(k, xv);
      } else if (pv) {
        entries.emplace(k, *pv);
      }
    }
    for (const auto& [k, pv] : p.Entries()) {
      if (!x.Attr(k) && ignored(k, &pv, nullptr)) entries.emplace(k, pv);
    }
    if (x.IsNull() && entries.empty()) return x;
    return cty::MapVal(x.type().ElementType(), std::move(entries));
  }

  // A list of primitives as long as the prior one is decided element by element, each by the element's hook
  // or else the list's. Otherwise the list is kept whole, and only when it is known: the prior value stays
  // when the count's difference and every differing element are ignored.
  Value Collection(const Schema& s, const Value& p, const Value& x, const std::string& key) {
    const Schema* elem = s.ElemSchema();
    const Schema* hook = elem && elem->diff_suppress ? elem : &s;
    if (s.type == ValueType::List && !p.IsNull() && !x.IsNull() && p.Length() == x.Length()) {
      Edited out(x);
      for (size_t i = 0; i < x.Elements().size(); ++i) {
        const Value& xe = x.Elements()[i];
        const Value& pe = p.Elements()[i];
        if (!xe.IsUnknown() && !(xe == pe) && Ask(hook, fmt::format("{}.{}", key, i), pe, xe)) out.Put(i, pe);
      }
      return std::move(out).Done();
    }
    if (!x.IsWhollyKnown()) return x;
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
      all = all && Ask(hs, k, o, n);
    };
    if (pl.size() != xl.size())
      ask(&s, key + ".#", cty::IntVal(static_cast<int64_t>(pl.size())),
          cty::IntVal(static_cast<int64_t>(xl.size())));
    Value none = cty::NullVal(x.type().ElementType());
    for (size_t i = 0; i < std::max(pl.size(), xl.size()); ++i) {
      const Value& o = i < pl.size() ? pl[i] : none;
      const Value& n = i < xl.size() ? xl[i] : none;
      if (!(o == n)) ask(hook, fmt::format("{}.{}", key, i), o, n);
    }
    return asked && all ? p : x;
  }

  // Blocks of a list are offered member by member against their counterparts (`p` is aligned to `x`); set
  // elements cannot be paired, so a set of blocks is never offered.
  Value BlockElements(const Resource& r, const Schema& s, const Value& p, const Value& x,
                      const std::string& key) {
    if (s.type != ValueType::List || p.IsNull() || x.IsNull()) return x;
    Edited out(x);
    for (size_t i = 0; i < x.Elements().size() && i < p.Elements().size(); ++i) {
      const Value& e = x.Elements()[i];
      Value kept = Object(r.schema, p.Elements()[i], e, fmt::format("{}.{}.", key, i));
      if (!(kept == e)) out.Put(i, std::move(kept));
    }
    return std::move(out).Done();
  }
};

// ---- unknowns ----

// Marks unknown what the platform fills into a part of the object that has no prior counterpart (the whole
// object on create, and block elements that this change adds): every computed attribute that is null, and
// every optional + computed block that the configuration leaves out. `prior` is aligned to `planned`.
Value MarkNewComputed(const SchemaMap& schema, const Value& planned, const Value* prior, bool root) {
  if (planned.IsNull() || planned.IsUnknown()) return planned;
  bool is_new = prior == nullptr || prior->IsNull();
  Edited out(planned);
  if (root && is_new && !schema.contains("id")) {
    if (const Value* id = planned.Attr("id"); id && id->IsNull())
      out.Put("id", cty::UnknownVal(Type::String()));
  }
  for (const auto& [name, s] : schema) {
    const Value* x = planned.Attr(name);
    if (x == nullptr) continue;
    const Resource* r = s.ElemResource();
    bool left_to_platform =
        x->IsNull() || (r && IsBlock(s) && s.optional && x->IsKnown() && x->Length() == 0);
    if (is_new && s.computed && left_to_platform) {
      out.Put(name, cty::UnknownVal(x->type()));
      continue;
    }
    if (!r || x->IsNull() || x->IsUnknown()) continue;
    const Value* p = is_new ? nullptr : MemberOf(*prior, name);
    if (p && p->IsNull()) p = nullptr;
    Edited elems(*x);
    for (size_t i = 0; i < x->Elements().size(); ++i) {
      const Value& e = x->Elements()[i];
      const Value* pe = nullptr;
      if (p && s.type == ValueType::List && i < p->Elements().size()) pe = &p->Elements()[i];
      if (p && s.type == ValueType::Set) pe = SetCounterpart(r->schema, *p, e);
      Value marked = MarkNewComputed(r->schema, e, pe, false);
      if (!(marked == e)) elems.Put(i, std::move(marked));
    }
    Value rebuilt = std::move(elems).Done();
    if (!(rebuilt == *x)) out.Put(name, std::move(rebuilt));
  }
  return std::move(out).Done();
}

// ---- optional + computed blocks ----

// An optional + computed block that the configuration leaves out is the platform's to fill (a default it
// assigns, a status it reports). The host proposes such a block empty, as it proposes every block the
// configuration lacks; planning that would remove what the platform holds, the platform would add it back,
// and every plan would show the same change. So the plan keeps the prior blocks, at any depth: a block
// element of the proposal is matched to its prior counterpart (by index in a list, by what configuration
// decides in a set) and searched in turn. The proposal holds exactly the configuration's blocks, so an empty
// one is one the configuration leaves out. `prior` is aligned to `planned`.
Value KeepPriorBlocks(const SchemaMap& schema, const Value& prior, const Value& planned) {
  if (planned.IsNull() || planned.IsUnknown() || prior.IsNull() || prior.IsUnknown()) return planned;
  Edited out(planned);
  for (const auto& [name, s] : schema) {
    const Resource* r = s.ElemResource();
    const Value* x = planned.Attr(name);
    const Value* p = prior.Attr(name);
    if (!r || !IsBlock(s) || !x || !p || x->IsNull() || x->IsUnknown() || p->IsNull() || p->IsUnknown())
      continue;
    if (s.optional && s.computed && x->Length() == 0) {
      if (p->Length() > 0) out.Put(name, *p);
      continue;
    }
    Edited elems(*x);
    for (size_t i = 0; i < x->Elements().size(); ++i) {
      const Value& e = x->Elements()[i];
      const Value* pe = nullptr;
      if (s.type == ValueType::List && i < p->Elements().size()) pe = &p->Elements()[i];
      if (s.type == ValueType::Set) pe = SetCounterpart(r->schema, *p, e);
      if (pe == nullptr) continue;
      Value kept = KeepPriorBlocks(r->schema, *pe, e);
      if (!(kept == e)) elems.Put(i, std::move(kept));
    }
    Value rebuilt = std::move(elems).Done();
    if (!(rebuilt == *x)) out.Put(name, std::move(rebuilt));
  }
  return std::move(out).Done();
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
  static const Value kNone;
  for (const auto& [name, s] : schema) {
    const Value* pv = MemberOf(prior, name);
    const Value* xv = MemberOf(planned, name);
    const Value& p = pv ? *pv : kNone;
    const Value& x = planned.IsUnknown() ? planned : (xv ? *xv : kNone);
    const Resource* r = s.ElemResource();
    if (s.force_new || (r && s.type == ValueType::Set && HasForceNew(r->schema))) {
      if (Differs(p, x)) out.push_back(path.Attribute(name));
      continue;
    }
    if (!r || s.type != ValueType::List || !HasForceNew(r->schema)) continue;
    // Blocks the platform fills in, unknown until the apply, force nothing: the configuration sets none.
    if (x.IsUnknown() && s.computed) continue;
    if (x.IsUnknown()) {
      out.push_back(path.Attribute(name));
      continue;
    }
    size_t n = std::max(p.Elements().size(), x.Elements().size());
    for (size_t i = 0; i < n; ++i) {
      const Value& pe = i < p.Elements().size() ? p.Elements()[i] : kNone;
      const Value& xe = i < x.Elements().size() ? x.Elements()[i] : kNone;
      ForceNewPaths(r->schema, pe, xe, path.Attribute(name).Index(static_cast<int64_t>(i)), out);
    }
  }
}

}  // namespace

Result<PlannedChange> PlanChange(const SchemaMap& schema, const Value& prior, const Value& proposed,
                                 const Value& config, const SuppressQuery& suppress) {
  if (proposed.IsNull()) return PlannedChange{proposed, {}, false};
  // A create, or the new object of a replacement, planned from the configuration alone.
  auto create = [&]() -> Result<Value> {
    auto planned =
        FillDefaults(schema, Proposal(schema, cty::NullVal(config.type()), config, config), config, Path());
    if (!planned) return planned;
    return MarkNewComputed(schema, *planned, nullptr, true);
  };
  if (prior.IsNull()) {
    auto created = create();
    if (!created) return std::unexpected(created.error());
    return PlannedChange{*std::move(created), {}, false};
  }

  // Every later step compares a block element with its counterpart.
  Value aligned = Aligned(schema, prior, config);
  auto planned = FillDefaults(schema, Proposal(schema, aligned, config, proposed), config, Path());
  if (!planned) return std::unexpected(planned.error());
  Value with_blocks = KeepPriorBlocks(schema, aligned, *planned);
  Value kept = Suppressor(suppress, with_blocks).Object(schema, aligned, with_blocks, "");
  std::vector<Path> replace;
  ForceNewPaths(schema, prior, kept, Path(), replace);
  if (!replace.empty()) {
    auto fresh = create();
    if (!fresh) return std::unexpected(fresh.error());
    return PlannedChange{*std::move(fresh), std::move(replace), false};
  }
  Value result = MarkNewComputed(schema, kept, &aligned, true);
  if (result == prior) return PlannedChange{prior, {}, true};
  return PlannedChange{std::move(result), {}, false};
}

}  // namespace sdk::schema
