#include "sdk/schema/counterparts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "sdk/schema/core_schema.h"

namespace sdk::schema {

using cty::Value;

namespace {

bool Absent(const Value* v) { return v == nullptr || v->IsNull() || v->IsUnknown(); }

// Whether any member at any depth is computed: only such a block has values one element could lend another.
bool HoldsComputed(const SchemaMap& schema) {
  return std::any_of(schema.begin(), schema.end(), [](const auto& e) {
    const Resource* r = e.second.ElemResource();
    return e.second.computed || (r && HoldsComputed(r->schema));
  });
}

// Every member that the configured element sets and configuration decides holds the prior element's value;
// nested lists of blocks agree element by element.
bool Agrees(const SchemaMap& schema, const Value& prior, const Value& config) {
  for (const auto& [name, s] : schema) {
    const Value* c = config.Attr(name);
    // An optional and computed member is skipped even when the configuration sets it, so changing
    // it does not break the pairing.
    if (s.computed || c == nullptr || c->IsNull()) continue;
    const Value* p = prior.Attr(name);
    if (!c->IsWhollyKnown() || p == nullptr) return false;
    const Resource* r = s.ElemResource();
    if (!r || s.type != ValueType::List) {
      if (!(*p == *c)) return false;
      continue;
    }
    // One index runs over both lists below, so unequal lengths must end the comparison first.
    if (p->Length() != c->Length()) return false;
    for (size_t i = 0; i < c->Length(); ++i) {
      if (!Agrees(r->schema, p->Elements()[i], c->Elements()[i])) return false;
    }
  }
  return true;
}

// For each configured element, the index of its counterpart among the prior elements.
std::vector<std::optional<size_t>> Counterparts(const Resource& r, const std::vector<Value>& prior,
                                                const std::vector<Value>& config) {
  std::vector<std::optional<size_t>> out(config.size());
  if (r.naming_member.empty() && !HoldsComputed(r.schema)) {
    for (size_t i = 0; i < config.size() && i < prior.size(); ++i) out[i] = i;
    return out;
  }
  // How many elements of a list the name names.
  auto named = [&](const std::vector<Value>& list, const Value& name) {
    return std::count_if(list.begin(), list.end(), [&](const Value& e) {
      const Value* n = e.IsNull() || e.IsUnknown() ? nullptr : e.Attr(r.naming_member);
      return n && *n == name;
    });
  };
  auto continues = [&](const Value& p, const Value& c) {
    if (r.naming_member.empty()) return Agrees(r.schema, p, c);
    const Value* name = c.Attr(r.naming_member);
    const Value* prior_name = p.Attr(r.naming_member);
    if (Absent(name) || !prior_name || !(*prior_name == *name)) return false;
    // Elements that share a name (two interfaces on one network) are told apart by their other configured
    // members; one that none agrees with is new.
    const bool shared = named(config, *name) > 1 || named(prior, *name) > 1;
    return !shared || Agrees(r.schema, p, c);
  };
  std::vector<bool> used(prior.size(), false);
  for (size_t i = 0; i < config.size(); ++i) {
    for (size_t k = 0; k < prior.size(); ++k) {
      if (used[k] || !continues(prior[k], config[i])) continue;
      used[k] = true;
      out[i] = k;
      break;
    }
  }
  return out;
}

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

}  // namespace

Value Aligned(const SchemaMap& schema, const Value& prior, const Value& config) {
  if (prior.IsNull() || prior.IsUnknown() || config.IsNull() || config.IsUnknown()) return prior;
  std::optional<cty::ValueMap> attrs;
  for (const auto& [name, s] : schema) {
    const Resource* r = s.ElemResource();
    const Value* p = prior.Attr(name);
    const Value* c = config.Attr(name);
    if (!r || !IsBlock(s) || s.type != ValueType::List || Absent(p) || Absent(c) || c->Length() == 0)
      continue;
    const auto& priors = p->Elements();
    const auto& configured = c->Elements();
    auto pairs = Counterparts(*r, priors, configured);
    const cty::Type& elem = p->type().ElementType();
    std::vector<Value> arranged;
    for (size_t i = 0; i < configured.size(); ++i) {
      arranged.push_back(pairs[i] ? Aligned(r->schema, priors[*pairs[i]], configured[i])
                                  : cty::NullVal(elem));
    }
    Value list = cty::ListVal(elem, std::move(arranged));
    if (list == *p) continue;
    if (!attrs) attrs = prior.Entries();
    (*attrs)[name] = std::move(list);
  }
  return attrs ? cty::ObjectVal(prior.type(), std::move(*attrs)) : prior;
}

// The answer points into prior_set and must not outlive it.
const Value* SetCounterpart(const SchemaMap& schema, const Value& prior_set, const Value& elem) {
  Value written = Written(schema, elem);
  for (const auto& p : prior_set.Elements()) {
    if (Written(schema, p) == written) return &p;
  }
  return nullptr;
}

}  // namespace sdk::schema
