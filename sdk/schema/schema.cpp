/*
 * Builds collection schemas, installs default and diff hooks, and answers what a schema's element
 * and default are. The builder steps change an expiring schema in place and hand it on, so they
 * chain; the hooks they store run later, when a default is resolved or a difference is judged.
 */
#include "sdk/schema/schema.h"

#include <cstdlib>

#include "sdk/base/ascii.h"

namespace sdk::schema {

namespace {

template <class Elem>
Schema Collection(ValueType t, Elem elem) {
  Schema s;
  s.type = t;
  s.elem = Box<Elem>(std::move(elem));
  return s;
}

}  // namespace

Schema Schema::List(Schema element) { return Collection(ValueType::List, std::move(element)); }
Schema Schema::List(Resource block) { return Collection(ValueType::List, std::move(block)); }
Schema Schema::Set(Schema element) { return Collection(ValueType::Set, std::move(element)); }
Schema Schema::Set(Resource block) { return Collection(ValueType::Set, std::move(block)); }
Schema Schema::Map(Schema element) { return Collection(ValueType::Map, std::move(element)); }

Schema&& Schema::EnvDefault(std::string variable, cty::Value fallback) && {
  // The environment is read on each call of the stored function, not when the schema is built.
  default_func = [variable = std::move(variable), fallback = std::move(fallback)]() -> Result<cty::Value> {
    // A variable that is set but empty counts as unset, so an exported empty value does not mask the
    // fallback.
    if (const char* v = std::getenv(variable.c_str()); v != nullptr && *v != '\0') return cty::StringVal(v);
    return fallback;
  };
  return std::move(*this);
}

// A later DiffSuppress in the chain replaces this hook but leaves `fold_case` set.
Schema&& Schema::FoldCase() && {
  fold_case = true;
  diff_suppress = [](std::string_view, std::string_view a, std::string_view b, const ResourceData&) {
    return EqualFold(a, b);
  };
  return std::move(*this);
}

// Null both for a block element and for a collection whose element was left unset.
const Schema* Schema::ElemSchema() const {
  const auto* b = std::get_if<Box<Schema>>(&elem);
  return b ? &**b : nullptr;
}

const Resource* Schema::ElemResource() const {
  const auto* b = std::get_if<Box<Resource>>(&elem);
  return b ? &**b : nullptr;
}

Result<cty::Value> Schema::DefaultValue() const {
  // A static default wins: with both set, the function is not called, so its error cannot surface.
  if (!default_value.IsNull()) return default_value;
  if (default_func) return default_func();
  return cty::Value();
}

}  // namespace sdk::schema
