/*
 * Fills and spoils values through untyped pointers, guided by a runtime type description that
 * tells how each pointer is cast. Filling recurses over the tree with a running counter, so leaves
 * vary yet repeat from run to run. Planting walks a tree in the same field order and stops at the
 * first place it can break. It belongs after filling, since absent optionals and empty lists are
 * passed over.
 */
#include "tests/support/record_samples/record_samples.h"

#include <algorithm>
#include <string>
#include <vector>

namespace record_samples {
namespace {

namespace oa = sdk::openapi;

class Filler {
 public:
  // `v` must point to a live object of the type `t` describes, as the casts check nothing. The
  // counter rises for containers too: in a record whose first field is a string, the record takes
  // 1 and the string starts with "text 2".
  void Value(const oa::Type& t, void* v) {
    ++n_;
    switch (t.kind()) {
      case oa::Kind::String:
        *static_cast<std::string*>(v) = "text " + std::to_string(n_) + " <&> \u00e9";
        return;
      case oa::Kind::Boolean:
        *static_cast<bool*>(v) = true;
        return;
      // Odd counts stay positive and even ones turn negative: 3 gives 3, 4 gives -4000.
      case oa::Kind::Int32:
        *static_cast<std::int32_t*>(v) = n_ % 2 ? n_ : -n_ * 1000;
        return;
      // Halves are exact in binary, so no rounding enters the sample.
      case oa::Kind::Number:
        *static_cast<double*>(v) = n_ * 0.5;
        return;
      case oa::Kind::Bytes:
        *static_cast<oa::Bytes*>(v) = {0, 1, static_cast<std::uint8_t>(n_), 255};
        return;
      case oa::Kind::DateTime:
        *static_cast<oa::DateTime*>(v) =
            oa::DateTime::FromCivil(2024, 6, 7, 10, 11, n_ % 60, 123'000'000, 7200);
        return;
      case oa::Kind::Raw:
      case oa::Kind::Custom:
        return;  // their own code gives their samples
      case oa::Kind::Enum: {
        const auto& e = static_cast<const oa::EnumType&>(t);
        // The counter wraps round the allowed texts, of which there must be at least one: with
        // three, 4 picks index 1.
        e.SetText(v, e.Allowed()[static_cast<size_t>(n_) % e.Allowed().size()]);
        return;
      }
      case oa::Kind::Record: {
        // A record met again inside itself stays empty, which ends a tree whose records hold themselves. A
        // depth limit would not do: past it, present maps and named lists stay empty, and those are written
        // as absent.
        const oa::Table* table = &static_cast<const oa::RecordType&>(t).Fields();
        if (std::ranges::find(open_, table) != open_.end()) return;
        open_.push_back(table);
        for (const oa::Field& field : table->fields()) Value(field.type(), field.In(v));
        // Popped so that a later sibling of the same record type is still filled; the cut applies
        // just to nesting.
        open_.pop_back();
        return;
      }
      case oa::Kind::Optional: {
        const auto& o = static_cast<const oa::OptionalType&>(t);
        Value(o.inner(), o.Emplace(v));
        return;
      }
      case oa::Kind::List: {
        const auto& l = static_cast<const oa::ListKindType&>(t);
        // The first item is filled before the second is appended, so its pointer is not used once
        // the list has grown.
        Value(l.element(), l.Append(v));
        void* second = l.Append(v);
        if (l.element().kind() != oa::Kind::Optional) Value(l.element(), second);
        return;
      }
      case oa::Kind::Map: {
        const auto& m = static_cast<const oa::MapType&>(t);
        for (const char* key : {"b", "a"}) Value(m.value(), m.Insert(v, key));
        return;
      }
    }
  }

 private:
  int n_ = 0;
  std::vector<const oa::Table*> open_;  // the records being filled, outermost first
};

// `key` names the field that holds the value.
std::optional<Violation> Plant(const oa::Type& t, void* v, const std::string& key) {
  // `key` passes unchanged through optionals, lists and maps; a record replaces it with the key of
  // the field it enters.
  switch (t.kind()) {
    case oa::Kind::Enum:
      static_cast<const oa::EnumType&>(t).SetText(v, std::string(kPlantedViolation));
      return Violation{key, oa::kCodeEnum, std::string(kPlantedViolation)};
    case oa::Kind::DateTime: {
      auto& time = *static_cast<oa::DateTime*>(v);
      time = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
      return Violation{key, oa::kCodeInvalidType, time.String()};
    }
    case oa::Kind::Record:
      for (const oa::Field& field : static_cast<const oa::RecordType&>(t).Fields().fields()) {
        if (auto planted = Plant(field.type(), field.In(v), std::string(field.key()))) return planted;
      }
      return std::nullopt;
    case oa::Kind::Optional: {
      const auto& o = static_cast<const oa::OptionalType&>(t);
      return o.Has(v) ? Plant(o.inner(), const_cast<void*>(o.Get(v)), key) : std::nullopt;
    }
    case oa::Kind::List: {
      const auto& l = static_cast<const oa::ListKindType&>(t);
      return l.Size(v) > 0 ? Plant(l.element(), const_cast<void*>(l.At(v, 0)), key) : std::nullopt;
    }
    case oa::Kind::Map: {
      const auto& m = static_cast<const oa::MapType&>(t);
      // The entry is added rather than altered, so this works on an empty map too, and the failure
      // is recognised by the entry's key.
      if (m.value().kind() == oa::Kind::Record) {
        m.Insert(v, std::string(kPlantedViolation));
        return Violation{key, oa::kCodeRequired, std::string(kPlantedViolation)};
      }
      std::optional<Violation> planted;
      m.ForEach(v, [&](const std::string&, const void* item) {
        planted = Plant(m.value(), const_cast<void*>(item), key);
        // Ends the walk at the first item, so a later one cannot overwrite the result.
        return false;
      });
      return planted;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Violation> PlantViolation(const oa::Type& type, void* value) {
  return Plant(type, value, "");
}

void Fill(const oa::Type& type, void* value) { Filler().Value(type, value); }

}  // namespace record_samples
