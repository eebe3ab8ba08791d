// The schema model in the familiar SDK shape: a resource is a map of named Schemas; a Schema has a value
// type, presence flags, defaults, item limits, conflicts and hooks, and for collections an element that is
// either another Schema (a list of strings) or a nested Resource (a block). Pieces have value semantics:
// builders return fresh pieces that nothing else shares.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/base/context.h"
#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/box.h"
#include "sdk/schema/diagnostics.h"

namespace sdk::schema {

enum class ValueType { String, Int, Float, Bool, List, Set, Map };

class ResourceData;
struct Schema;
struct Resource;

using SchemaMap = std::map<std::string, Schema, std::less<>>;

// The value the provider's configure hook returns; handed unchanged to every resource step.
using Meta = std::any;

// Checks a known, non-null value at `path`; answers no diagnostics when it is valid.
using ValidateFunc = std::function<Diagnostics(const cty::Value& value, const cty::Path& path)>;
// True when the difference between old and new text at the flat key is to be ignored.
using DiffSuppressFunc = std::function<bool(std::string_view key, std::string_view old_value,
                                            std::string_view new_value, const ResourceData& data)>;
// A default computed when it is needed; a null value means "no default".
using DefaultFunc = std::function<Result<cty::Value>()>;

struct Schema {
  ValueType type = ValueType::String;
  bool required = false;
  bool optional = false;
  bool computed = false;
  bool force_new = false;
  bool sensitive = false;
  // A static default (null when there is none) and a default computed on demand.
  cty::Value default_value{};
  DefaultFunc default_func{};
  // The whole numbers an Int accepts; by default every one that 64 bits hold.
  int64_t min_int = std::numeric_limits<int64_t>::min();
  int64_t max_int = std::numeric_limits<int64_t>::max();
  // Item limits of lists and sets; 0 means no limit.
  int min_items = 0;
  int max_items = 0;
  // Flat keys from the top of the resource ("allocation.0.name") that must not be set together with this one.
  std::vector<std::string> conflicts_with{};
  ValidateFunc validate{};
  DiffSuppressFunc diff_suppress{};
  // Texts that differ only in ASCII letter case mean the same (FoldCase).
  bool fold_case = false;
  // For a computed attribute the platform derives from other members of its object (DerivedFrom): their
  // names.
  std::vector<std::string> derived_from{};
  // The element of a list, set or map: nothing (a string), an element Schema, or a nested Resource (a block).
  std::variant<std::monostate, Box<Schema>, Box<Resource>> elem{};

  static Schema String() { return Of(ValueType::String); }
  static Schema Int() { return Of(ValueType::Int); }
  // A whole number bound for a 32-bit field of an API: a value beyond it is refused before anything is sent.
  static Schema Int32() {
    return Of(ValueType::Int).Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  }
  static Schema Float() { return Of(ValueType::Float); }
  static Schema Bool() { return Of(ValueType::Bool); }
  static Schema List(Schema element);
  static Schema List(Resource block);
  static Schema Set(Schema element);
  static Schema Set(Resource block);
  static Schema Map(Schema element);

  Schema&& Required() && { return Flag(&Schema::required); }
  Schema&& Optional() && { return Flag(&Schema::optional); }
  Schema&& Computed() && { return Flag(&Schema::computed); }
  Schema&& ForceNew() && { return Flag(&Schema::force_new); }
  Schema&& Sensitive() && { return Flag(&Schema::sensitive); }
  Schema&& Default(cty::Value v) && {
    default_value = std::move(v);
    return std::move(*this);
  }
  Schema&& Default(const char* s) && { return std::move(*this).Default(cty::StringVal(s)); }
  Schema&& Default(bool b) && { return std::move(*this).Default(cty::BoolVal(b)); }
  Schema&& Default(int v) && { return std::move(*this).Default(cty::IntVal(v)); }
  // The environment variable's text when it is set, else `fallback` (null: no default).
  Schema&& EnvDefault(std::string variable, cty::Value fallback = {}) &&;
  Schema&& Range(int64_t min, int64_t max) && {
    min_int = min;
    max_int = max;
    return std::move(*this);
  }
  Schema&& MinItems(int n) && {
    min_items = n;
    return std::move(*this);
  }
  Schema&& MaxItems(int n) && {
    max_items = n;
    return std::move(*this);
  }
  Schema&& ConflictsWith(std::vector<std::string> keys) && {
    conflicts_with = std::move(keys);
    return std::move(*this);
  }
  Schema&& Validate(ValidateFunc f) && {
    validate = std::move(f);
    return std::move(*this);
  }
  // A computed value the platform derives from the named sibling members (an interface's IP families from
  // its subnets): when one of them changes and the configuration leaves this value out, the plan makes it
  // unknown instead of keeping the one derived before, and the write leaves it to the platform.
  Schema&& DerivedFrom(std::vector<std::string> members) && {
    derived_from = std::move(members);
    return std::move(*this);
  }
  Schema&& DiffSuppress(DiffSuppressFunc f) && {
    diff_suppress = std::move(f);
    return std::move(*this);
  }
  // A text whose letter case carries no meaning (an API's enumeration that the platform may re-case): marks
  // it, and ignores a difference in case alone when planning.
  Schema&& FoldCase() &&;

  // The element schema or nested resource, when there is one.
  const Schema* ElemSchema() const;
  const Resource* ElemResource() const;
  bool HasDefault() const { return !default_value.IsNull() || static_cast<bool>(default_func); }
  // The default to use when the value is null: the static one, else the function's; null when there is none.
  Result<cty::Value> DefaultValue() const;

 private:
  static Schema Of(ValueType t) {
    Schema s;
    s.type = t;
    return s;
  }
  Schema&& Flag(bool Schema::*flag) {
    this->*flag = true;
    return std::move(*this);
  }
};

using CrudFunc = std::function<Diagnostics(const Context& ctx, ResourceData& data, const Meta& meta)>;
using ImportStateFunc = std::function<Result<std::vector<ResourceData>>(
    const Context& ctx, ResourceData& data, const Meta& meta)>;

struct Importer {
  ImportStateFunc state;
};

// A resource type, or the block of a nested list or set.
struct Resource {
  SchemaMap schema{};
  int64_t schema_version = 0;
  CrudFunc create{};
  CrudFunc read{};
  CrudFunc update{};
  CrudFunc del{};
  std::optional<Importer> importer{};
  // The computed values that the platform changes whenever the object is updated in place (a version it
  // bumps, instances it places anew, the members of a status it reports afresh): an update plans them
  // unknown, so that the plan promises nothing that the apply will not keep, and keeps every other computed
  // value, on which other resources' plans may depend. Each is a top-level name or a path through list
  // blocks to a member of each element ("status.conditions"); see changed_by_update.h.
  std::vector<std::string> changed_by_update{};
  // For the block of a list: the member whose value names each element (a container's `name`, an
  // environment variable's `key`). A plan pairs each configured element with the prior element of that name,
  // so that values the platform filled into one element never move to another; elements sharing a name pair
  // by their other configured members, or are new.
  std::string naming_member{};
};

}  // namespace sdk::schema
