// Validate and ContextValidate of any described value. A record checks every field and gathers the failures
// in one composite; inside a list or a map the first failing item ends the walk. A failure without a name
// takes the name of the field (or list item) that holds the value; names are never joined into paths.
#include <fmt/format.h>

#include "sdk/openapi/engine.h"

namespace sdk::openapi::engine {
namespace {

using Failure = std::optional<ValidationError>;

// An absent failure passes through untouched. A present one is moved into ValidationError::Named,
// which fills the name only of a field failure that has none, so a name set deeper down wins over
// one offered here.
Failure Named(Failure f, std::string_view name) {
  if (!f) return f;
  return std::move(*f).Named(name);
}

// Recurses through IsZero, so a nested record counts as empty when its own fields do. A table
// without fields gives true. The first field that is not zero ends the scan.
bool IsEmptyRecord(const Table& table, const void* record) {
  for (const Field& field : table.fields()) {
    if (!IsZero(field.type(), field.In(record))) return false;
  }
  return true;
}

}  // namespace

// The one test of "nothing set" for the empty-record check and the read-only check here and for
// leaving fields out when writing. A change to a kind's rule therefore changes validation and the
// JSON output together.
bool IsZero(const Type& t, const void* v) {
  switch (t.kind()) {
    case Kind::String:
      return static_cast<const std::string*>(v)->empty();
    case Kind::Boolean:
      return !*static_cast<const bool*>(v);
    case Kind::Int32:
      return *static_cast<const std::int32_t*>(v) == 0;
    case Kind::Number:
      return *static_cast<const double*>(v) == 0;
    case Kind::Bytes:
      return static_cast<const Bytes*>(v)->empty();
    case Kind::DateTime:
      return static_cast<const DateTime*>(v)->IsZero();
    case Kind::Raw:
      return static_cast<const RawJSON*>(v)->empty();
    case Kind::Enum:
      return static_cast<const EnumType&>(t).Text(v).empty();
    case Kind::Record:
      return IsEmptyRecord(static_cast<const RecordType&>(t).Fields(), v);
    // A custom value does not count as zero, so a record that holds one by value is not empty and
    // such a field is written.
    case Kind::Custom:
      return false;
    // Presence alone decides: an optional that holds 0 or an empty string is not zero, while the
    // same value held directly is.
    case Kind::Optional:
      return !static_cast<const OptionalType&>(t).Has(v);
    case Kind::List:
      return static_cast<const ListKindType&>(t).Size(v) == 0;
    case Kind::Map:
      return static_cast<const MapType&>(t).Size(v) == 0;
  }
  return false;
}

namespace {

// Item 2 of an unnamed list in field "tags" is called "tags.2"; in a named list type it is just
// "2".
std::string ItemName(const ListKindType& l, std::string_view name, size_t i) {
  return l.named() ? std::to_string(i) : fmt::format("{}.{}", name, i);
}

// Items in order, absent ones skipped; the first failure ends the walk.
template <class CheckItem>
Failure WalkList(const ListKindType& l, const void* v, std::string_view name, CheckItem check) {
  const Type& element = l.element();
  for (size_t i = 0, n = l.Size(v); i < n; ++i) {
    const void* item = l.At(v, i);
    // Both checks would accept an absent optional anyway; skipping it here saves building a name
    // for it.
    if (element.kind() == Kind::Optional && !static_cast<const OptionalType&>(element).Has(item)) continue;
    // The item was checked under its own name first, so the list's name reaches only a field
    // failure that is still unnamed. A bad date-time at index 2 of "tags" keeps "tags.2".
    if (Failure f = check(element, item, ItemName(l, name, i))) return Named(std::move(f), name);
  }
  return std::nullopt;
}

// Unlike the list walk, this goes on after a failure, so the caller sees the failures of all
// fields in table order. Even a single failure is wrapped in a composite, and a nested record adds
// a composite inside the outer one.
template <class CheckField>
Failure GatherFields(const Table& table, const void* record, CheckField check) {
  std::vector<ValidationError> failures;
  for (const Field& field : table.fields()) {
    if (Failure f = check(field, field.In(record))) failures.push_back(std::move(*f));
  }
  if (failures.empty()) return std::nullopt;
  return ValidationError::Composite(std::move(failures));
}

// The zero time counts as unset and passes before the format is looked up. If `formats` does not
// know "date-time", the result is a coded failure, which takes no field name.
Failure CheckDateTime(const DateTime& t, std::string_view name, const Formats& formats) {
  if (t.IsZero()) return std::nullopt;
  if (!formats.Contains("date-time")) return ValidationError::InvalidTypeName("date-time");
  std::string text = t.String();
  if (formats.Validates("date-time", text)) return std::nullopt;
  return ValidationError::InvalidType(std::string(name), "body", "date-time", std::move(text));
}

// `name` names an unnamed failure of this value: the field's key, a list item's name, or nothing at the top.
Failure Check(const Type& t, const void* v, const Formats& formats, std::string_view name) {
  switch (t.kind()) {
    case Kind::DateTime:
      return CheckDateTime(*static_cast<const DateTime*>(v), name, formats);
    // Named supplies `name` in case the membership failure comes back without one.
    case Kind::Enum: {
      const auto& e = static_cast<const EnumType&>(t);
      return Named(CheckMembership(e.Text(v), e.Allowed()), name);
    }
    // `name` is not used for a record: each field is checked under its own key, and the composite
    // that results carries no name.
    case Kind::Record:
      return GatherFields(
          static_cast<const RecordType&>(t).Fields(), v,
          [&](const Field& field, const void* fv) { return Check(field.type(), fv, formats, field.key()); });
    // The custom type reports an sdk::Error. FailureOf takes out the ValidationError inside it
    // when there is one, so code, name and nested failures survive the trip.
    case Kind::Custom: {
      auto s = static_cast<const CustomType&>(t).Validate(v, formats);
      return s ? std::nullopt : Named(FailureOf(s.error()), name);
    }
    // An optional adds nothing of its own: the inner value is checked under the same name, and an
    // absent one passes.
    case Kind::Optional: {
      const auto& o = static_cast<const OptionalType&>(t);
      return o.Has(v) ? Check(o.inner(), o.Get(v), formats, name) : std::nullopt;
    }
    case Kind::List:
      return WalkList(static_cast<const ListKindType&>(t), v, name,
                      [&](const Type& element, const void* item, const std::string& item_name) {
                        return Check(element, item, formats, item_name);
                      });
    case Kind::Map: {
      const auto& m = static_cast<const MapType&>(t);
      Failure failure;
      m.ForEach(v, [&](const std::string& key, const void* value) {
        // A record value with nothing set counts as missing. Under the key "a" it gives "a in body
        // is required". The test looks at values that are records directly; an optional around a
        // record goes to Check.
        if (m.value().kind() == Kind::Record &&
            IsEmptyRecord(static_cast<const RecordType&>(m.value()).Fields(), value)) {
          failure = ValidationError::Required(key, "body");
        } else {
          // The empty name leaves a field failure of the value itself unnamed, so that Named below
          // can give it the map's name and not the key.
          failure = Check(m.value(), value, formats, "");
        }
        // Stopping at the first failure also protects it: a later value that passes would
        // overwrite `failure` with nothing.
        return !failure;
      });
      // A Required failure from above already carries its key and keeps it, unless that key is the
      // empty string.
      return Named(std::move(failure), name);
    }
    // The remaining kinds (strings, booleans, numbers, bytes, raw JSON) have no rule to check at
    // this level.
    default:
      return std::nullopt;
  }
}

// Walks the value as Check does but applies only the rules that depend on the context: read-only
// fields and the custom types' own ContextValidate. Enum membership, date-times and empty map
// values are left to Check, so passing one walk says nothing about the other.
Failure ContextCheck(const Type& t, const void* v, const ValidationContext& ctx, const Formats& formats,
                     std::string_view name) {
  switch (t.kind()) {
    case Kind::Record:
      return GatherFields(static_cast<const RecordType&>(t).Fields(), v,
                          [&](const Field& field, const void* fv) {
                            // A read-only field fails in a request only when it holds something: a
                            // plain Int32 of 0 passes, 5 gives code 619, and an optional that is
                            // present fails even when it holds 0. The failure replaces the walk
                            // into the field, so nothing beneath it is reported.
                            if (field.read_only() && ctx.IsRequest() && !IsZero(field.type(), fv)) {
                              return Failure(ValidationError::ReadOnly(std::string(field.key()), "body"));
                            }
                            return ContextCheck(field.type(), fv, ctx, formats, field.key());
                          });
    case Kind::Custom: {
      auto s = static_cast<const CustomType&>(t).ContextValidate(v, ctx, formats);
      return s ? std::nullopt : Named(FailureOf(s.error()), name);
    }
    case Kind::Optional: {
      const auto& o = static_cast<const OptionalType&>(t);
      return o.Has(v) ? ContextCheck(o.inner(), o.Get(v), ctx, formats, name) : std::nullopt;
    }
    case Kind::List:
      return WalkList(static_cast<const ListKindType&>(t), v, name,
                      [&](const Type& element, const void* item, const std::string& item_name) {
                        return ContextCheck(element, item, ctx, formats, item_name);
                      });
    case Kind::Map: {
      const auto& m = static_cast<const MapType&>(t);
      Failure failure;
      m.ForEach(v, [&](const std::string&, const void* value) {
        failure = ContextCheck(m.value(), value, ctx, formats, "");
        return !failure;
      });
      return Named(std::move(failure), name);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ValidationError> Validate(const Type& type, const void* value, const Formats& formats) {
  return Check(type, value, formats, "");
}

std::optional<ValidationError> ContextValidate(const Type& type, const void* value,
                                               const ValidationContext& ctx, const Formats& formats) {
  return ContextCheck(type, value, ctx, formats, "");
}

// An error that carries no ValidationError becomes a coded failure with its message as the text.
// It shares code 422 with composites, but its kind is Coded and its errors() is empty, so tell the
// two apart by kind.
ValidationError FailureOf(const sdk::Error& error) {
  if (const auto* f = error.Find<ValidationError>()) return *f;
  return ValidationError::Coded(kCodeComposite, error.message());
}

}  // namespace sdk::openapi::engine
