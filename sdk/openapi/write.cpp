// JSON writing of any described value: fields in table order, empty ones left out by their kind's rule.
#include "sdk/openapi/base64.h"
#include "sdk/openapi/engine.h"

namespace sdk::openapi::engine {
namespace {

// Empty fields are left out, except date-times held by value and lists, which are always written. A map or a
// named list type is left out when absent or empty, unless its field is written whenever present.
bool Omitted(const Field& field, const void* v) {
  // The tests run from the strongest rule to the weakest: this flag wins over the emptiness rules
  // below.
  if (field.always_written()) return false;
  const Type& t = field.type();
  // Only presence counts here, so an empty map that is present is written as {} and not dropped by
  // the size test at the end.
  if (field.written_when_present() && t.kind() == Kind::Optional) {
    return !static_cast<const OptionalType&>(t).Has(v);
  }
  // Must come before the IsZero test, which would drop an unset time.
  if (t.kind() == Kind::DateTime) return false;
  // Values held directly go by IsZero: 0, false, an empty string and a record with nothing set are
  // left out.
  if (t.kind() != Kind::Optional) return IsZero(t, v);
  const auto& o = static_cast<const OptionalType&>(t);
  const Type& inner = o.inner();
  // An unnamed list behind an optional is kept even when absent; Write then gives null for the
  // absent list and [] for an empty one.
  if (inner.kind() == Kind::List) {
    const auto& list = static_cast<const ListKindType&>(inner);
    return list.named() && (!o.Has(v) || list.Size(o.Get(v)) == 0);
  }
  // Past this point the optional is present, so an Int32 of 0 inside it is written as 0. Only an
  // empty map is still dropped.
  if (!o.Has(v)) return true;
  return inner.kind() == Kind::Map && static_cast<const MapType&>(inner).Size(o.Get(v)) == 0;
}

}  // namespace

// Writes the members without the braces, so the caller must have opened an object and must close
// it, as Write does for a plain record.
void WriteFields(JSONWriter& w, const Table& table, const void* record) {
  for (const Field& field : table.fields()) {
    const void* v = field.In(record);
    if (Omitted(field, v)) continue;
    w.Key(field.key());
    Write(w, field.type(), v);
  }
}

// Recurses through the type description. Nothing is returned on failure: errors stay in the
// writer, and the Write that returns a Result looks at them once at the end.
void Write(JSONWriter& w, const Type& t, const void* v) {
  switch (t.kind()) {
    case Kind::String:
      w.String(*static_cast<const std::string*>(v));
      return;
    case Kind::Boolean:
      w.Bool(*static_cast<const bool*>(v));
      return;
    case Kind::Int32:
      w.Int(*static_cast<const std::int32_t*>(v));
      return;
    case Kind::Number:
      w.Number(*static_cast<const double*>(v));
      return;
    case Kind::Bytes:
      w.String(EncodeBase64(*static_cast<const Bytes*>(v)));
      return;
    case Kind::DateTime:
      w.String(static_cast<const DateTime*>(v)->String());
      return;
    case Kind::Raw: {
      const auto& raw = *static_cast<const RawJSON*>(v);
      // When the key is already out, some value has to follow it, so empty raw JSON becomes null.
      if (raw.empty()) {
        w.Null();
      } else {
        w.Raw(raw.Text());
      }
      return;
    }
    case Kind::Enum:
      w.String(static_cast<const EnumType&>(t).Text(v));
      return;
    case Kind::Record: {
      const auto& r = static_cast<const RecordType&>(t);
      // The record's own writer takes the place of the table walk, so Omitted is not asked about
      // its fields here.
      if (r.HasCustomJSON()) {
        r.WriteCustom(w, v);
        return;
      }
      w.BeginObject();
      WriteFields(w, r.Fields(), v);
      w.EndObject();
      return;
    }
    case Kind::Custom:
      static_cast<const CustomType&>(t).Write(w, v);
      return;
    case Kind::Optional: {
      const auto& o = static_cast<const OptionalType&>(t);
      if (o.Has(v)) {
        Write(w, o.inner(), o.Get(v));
      } else {
        // Null keeps the output well formed after a key, and in an array it keeps the later items
        // at their index.
        w.Null();
      }
      return;
    }
    case Kind::List: {
      const auto& l = static_cast<const ListKindType&>(t);
      w.BeginArray();
      for (size_t i = 0, n = l.Size(v); i < n; ++i) Write(w, l.element(), l.At(v, i));
      w.EndArray();
      return;
    }
    case Kind::Map: {
      const auto& m = static_cast<const MapType&>(t);
      w.BeginObject();
      m.ForEach(v, [&](const std::string& key, const void* value) {
        w.Key(key);
        Write(w, m.value(), value);
        // True keeps the walk going; a writer error does not cut it short.
        return true;
      });
      w.EndObject();
      return;
    }
  }
}

sdk::Result<std::string> Write(const Type& type, const void* value, JSONForm form) {
  JSONWriter w(form);
  Write(w, type, value);
  // Checked before Take, so a failed write yields the error and not partial JSON. An empty error
  // text means success.
  if (!w.error().empty()) return sdk::Fail(w.error());
  std::string out = w.Take();
  if (form == JSONForm::RequestBody) out += '\n';
  return out;
}

}  // namespace sdk::openapi::engine
