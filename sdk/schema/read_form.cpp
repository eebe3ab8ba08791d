/*
 * Builds zero values, orders values and rewrites them so that nothing in them is unset. ReadForm
 * recurses by the declared type, takes ZeroOf for whatever is null, unknown or absent, and sorts
 * sets with CompareValues. The zero tests build on the same two pieces. No state is shared and
 * inputs are left unmodified.
 */
#include "sdk/schema/read_form.h"

#include <algorithm>
#include <compare>

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

// Recurses through objects and tuples, so a nested object comes back with its members present and
// zero, while collections come back empty.
Value ZeroOf(const Type& type) {
  switch (type.kind()) {
    case Kind::String:
      return cty::StringVal("");
    case Kind::Number:
      return cty::IntVal(0);
    case Kind::Bool:
      return cty::BoolVal(false);
    case Kind::List:
      return cty::ListVal(type.ElementType(), {});
    case Kind::Set:
      return cty::SetVal(type.ElementType(), {});
    case Kind::Map:
      return cty::MapVal(type.ElementType(), {});
    case Kind::Object: {
      cty::ValueMap attrs;
      for (const auto& [name, t] : type.Attributes()) attrs.emplace(name, ZeroOf(t));
      return cty::ObjectVal(type, std::move(attrs));
    }
    case Kind::Tuple: {
      std::vector<Value> elems;
      for (const auto& t : type.TupleElements()) elems.push_back(ZeroOf(t));
      return cty::TupleVal(std::move(elems));
    }
    case Kind::Dynamic:
      // A dynamic type names no concrete kind to take a zero from, so the result is null.
      break;
  }
  return cty::NullVal(type);
}

namespace {

int Sign(std::strong_ordering o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); }

// Null is 0, unknown 1 and known 2, which puts unset values ahead of known ones in a sorted set.
int Rank(const Value& v) { return v.IsNull() ? 0 : (v.IsUnknown() ? 1 : 2); }

// The first differing element decides, and length only breaks a tie: [1, 3] comes after [1, 2, 9],
// but [1, 2] comes before [1, 2, 0].
int CompareSequences(const std::vector<Value>& a, const std::vector<Value>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (int c = CompareValues(a[i], b[i]); c != 0) return c;
  }
  return Sign(a.size() <=> b.size());
}

// Takes its own copy, so sorting does not disturb the value the elements came from.
std::vector<Value> Sorted(std::vector<Value> elems) {
  std::stable_sort(elems.begin(), elems.end(),
                   [](const Value& x, const Value& y) { return CompareValues(x, y) < 0; });
  return elems;
}

// Already in read form: nothing null or unknown anywhere and every set sorted.
bool InReadForm(const Value& v) {
  if (v.IsNull() || v.IsUnknown()) return false;
  const auto& elems = v.Elements();
  if (!std::all_of(elems.begin(), elems.end(), InReadForm)) return false;
  // Known members are not enough for a set: one listed as "b", "a" fails here, and ReadForm then
  // rebuilds it as "a", "b".
  if (v.type().kind() == Kind::Set &&
      !std::is_sorted(elems.begin(), elems.end(),
                      [](const Value& x, const Value& y) { return CompareValues(x, y) < 0; })) {
    return false;
  }
  const auto& entries = v.Entries();
  return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return InReadForm(e.second); });
}

}  // namespace

int CompareValues(const Value& a, const Value& b) {
  // Content is compared only when both are known. Two nulls, or two unknowns, tie at 0 and return
  // here, before any accessor reads their content.
  if (int c = Sign(Rank(a) <=> Rank(b)); c != 0 || Rank(a) < 2) return c;
  switch (a.type().kind()) {
    case Kind::String:
      return Sign(a.AsString() <=> b.AsString());
    case Kind::Number:
      return Sign(a.AsNumber() <=> b.AsNumber());
    case Kind::Bool:
      return Sign(a.AsBool() <=> b.AsBool());
    case Kind::List:
    case Kind::Tuple:
      return CompareSequences(a.Elements(), b.Elements());
    case Kind::Set:
      // Both sides are sorted first, so two sets with the same members in different orders compare
      // equal.
      return CompareSequences(Sorted(a.Elements()), Sorted(b.Elements()));
    case Kind::Map:
    case Kind::Object: {
      // The key is compared before its value, so {a: 9} comes before {b: 1}. When one side runs
      // out with no difference found, the one with fewer entries comes first.
      auto x = a.Entries().begin(), y = b.Entries().begin();
      for (; x != a.Entries().end() && y != b.Entries().end(); ++x, ++y) {
        if (int c = Sign(x->first <=> y->first); c != 0) return c;
        if (int c = CompareValues(x->second, y->second); c != 0) return c;
      }
      return Sign(a.Entries().size() <=> b.Entries().size());
    }
    case Kind::Dynamic:
      break;
  }
  return 0;
}

Value ReadForm(const Value& v, const Type& type) {
  if (v.IsNull() || v.IsUnknown()) return ZeroOf(type);
  // Returns the value as it is when nothing needs rewriting, which also settles known strings,
  // numbers and booleans before the switch.
  if (InReadForm(v)) return v;
  switch (type.kind()) {
    case Kind::List:
    case Kind::Set: {
      std::vector<Value> elems;
      for (const auto& e : v.Elements()) elems.push_back(ReadForm(e, type.ElementType()));
      if (type.kind() == Kind::List) return cty::ListVal(type.ElementType(), std::move(elems));
      // Members are converted before they are sorted, because conversion can change their order:
      // null and -1 sort with null first, but once null reads as 0 the order must be -1, 0.
      return cty::SetVal(type.ElementType(), Sorted(std::move(elems)));
    }
    case Kind::Map: {
      cty::ValueMap entries;
      // An entry with a null value keeps its key and reads as zero; it is not dropped.
      for (const auto& [k, e] : v.Entries()) entries.emplace(k, ReadForm(e, type.ElementType()));
      return cty::MapVal(type.ElementType(), std::move(entries));
    }
    case Kind::Object: {
      cty::ValueMap attrs;
      // Walks the attributes of the type rather than those of the value, so one that the value
      // lacks still appears, as its zero.
      for (const auto& [name, t] : type.Attributes()) {
        const Value* a = v.Attr(name);
        attrs.emplace(name, a ? ReadForm(*a, t) : ZeroOf(t));
      }
      return cty::ObjectVal(type, std::move(attrs));
    }
    case Kind::Tuple: {
      std::vector<Value> elems;
      const auto& types = type.TupleElements();
      for (size_t i = 0; i < types.size() && i < v.Elements().size(); ++i) {
        elems.push_back(ReadForm(v.Elements()[i], types[i]));
      }
      return cty::TupleVal(std::move(elems));
    }
    default:
      return v;
  }
}

// Reads the value first, so an object whose members are null or unknown counts as zero. A list
// holding one empty string does not, since the zero of a list has no elements.
bool IsZero(const Value& v) {
  if (v.IsNull() || v.IsUnknown()) return true;
  return ReadForm(v, v.type()) == ZeroOf(v.type());
}

// Compares without converting, so it is stricter than IsZero: an object with a null string member
// differs from its zero, which holds "" there. Unknown is refused because it may still turn out to
// be something else.
bool IsNullOrZero(const Value& v) { return !v.IsUnknown() && (v.IsNull() || v == ZeroOf(v.type())); }

}  // namespace sdk::schema
