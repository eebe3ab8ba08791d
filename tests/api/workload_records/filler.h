// Fills every field of any record tree with a distinct non-empty value, by walking the record engine's type
// descriptions, so that one test can round-trip every record type with all of its fields set. Members whose
// key is a secret name get texts that start with kSecretMark, which no rendering may show.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/secrets.h"
#include "sdk/openapi/model.h"

namespace workload_records {

inline constexpr std::string_view kSecretMark = "s3cret-";

class Filler {
 public:
  template <class T>
  T Make() {
    T value{};
    Fill(sdk::openapi::TypeOf<T>(), &value, false);
    return value;
  }

 private:
  void Fill(const sdk::openapi::Type& t, void* v, bool secret) {
    namespace oa = sdk::openapi;
    const int n = ++counter_;
    switch (t.kind()) {
      case oa::Kind::String:
        // Characters that the standalone form escapes and a non-ASCII letter, to prove they read back
        // unchanged.
        *static_cast<std::string*>(v) =
            std::string(secret ? kSecretMark : "t") + std::to_string(n) + " <&> \u00e9";
        return;
      case oa::Kind::Boolean:
        *static_cast<bool*>(v) = true;
        return;
      case oa::Kind::Int32:
        *static_cast<std::int32_t*>(v) = -n;
        return;
      case oa::Kind::Number:
        *static_cast<double*>(v) = n + 0.25;
        return;
      case oa::Kind::Bytes:
        *static_cast<oa::Bytes*>(v) = {0, static_cast<std::uint8_t>(n), 0xff};
        return;
      case oa::Kind::DateTime:
        *static_cast<oa::DateTime*>(v) =
            oa::DateTime::FromCivil(2024, 6, 7, 10, 11, n % 60, 123'000'000, 7200);
        return;
      case oa::Kind::Enum: {
        const auto& e = static_cast<const oa::EnumType&>(t);
        e.SetText(v, e.Allowed().back());
        return;
      }
      case oa::Kind::Record:
        for (const oa::Field& field : static_cast<const oa::RecordType&>(t).Fields().fields()) {
          Fill(field.type(), field.In(v), sdk::IsSecretKey(field.key()));
        }
        return;
      case oa::Kind::Optional: {
        const auto& o = static_cast<const oa::OptionalType&>(t);
        Fill(o.inner(), o.Emplace(v), secret);
        return;
      }
      case oa::Kind::List: {
        const auto& l = static_cast<const oa::ListKindType&>(t);
        Fill(l.element(), l.Append(v), secret);
        void* second = l.Append(v);
        // Items held by reference get an absent second item, which is written as null and read back absent.
        if (l.element().kind() != oa::Kind::Optional) Fill(l.element(), second, secret);
        Fill(l.element(), l.Append(v), secret);
        return;
      }
      case oa::Kind::Map: {
        const auto& m = static_cast<const oa::MapType&>(t);
        Fill(m.value(), m.Insert(v, "beta"), secret);
        Fill(m.value(), m.Insert(v, "Alpha"), secret);
        return;
      }
      case oa::Kind::Raw:
      case oa::Kind::Custom:
        return;
    }
  }

  int counter_ = 0;
};

}  // namespace workload_records
