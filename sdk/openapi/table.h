// Field tables: each record declares one, in wire order, naming for every field its JSON key, its member and
// its flags; the kind comes from the member's type (see types.h).
//
//   static const oa::Table& Fields() {
//     static const oa::Table table("V1Metadata", {
//         {"annotations", &V1Metadata::Annotations},
//         {"createdAt", &V1Metadata::CreatedAt, oa::kReadOnly},
//     });
//     return table;
//   }
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "sdk/openapi/types.h"

namespace sdk::openapi {

enum FieldFlag : unsigned {
  // With the request mark on the context, ContextValidate demands the field's empty value.
  kReadOnly = 1u << 0,
  // Written even when empty (false, 0, "").
  kAlwaysWritten = 1u << 1,
  // An optional field written whenever it is present, an empty map or list included; left out when absent.
  kWrittenWhenPresent = 1u << 2,
};

class Field {
 public:
  template <class Owner, class Member>
  Field(std::string_view key, Member Owner::*member, unsigned flags = 0)  // NOLINT: implicit for brace lists
      : key_(key), type_(&TypeOf<Member>()), flags_(flags), access_(&Access<Owner, Member>) {
    static_assert(!(IsVector<Member>::value && !std::is_same_v<Member, Bytes>)&&!IsListType<Member>,
                  "hold a list as std::optional (oa::List<T>): an absent list differs from an empty one");
    static_assert(!IsTextKeyedMap<Member>,
                  "hold a map as std::optional: an absent map differs from an empty one");
    static_assert(!HasFields<Member> && !IsEnumeration<Member> && !HasCustomJSON<Member>,
                  "hold a nested record or an enumeration by reference: std::optional<T>");
    static_assert(sizeof member <= sizeof member_);
    std::memcpy(member_, &member, sizeof member);
  }

  std::string_view key() const { return key_; }
  const Type& type() const { return *type_; }
  bool read_only() const { return (flags_ & kReadOnly) != 0; }
  bool always_written() const { return (flags_ & kAlwaysWritten) != 0; }
  bool written_when_present() const { return (flags_ & kWrittenWhenPresent) != 0; }

  // The member inside `record`, which must be of the table's record type.
  void* In(void* record) const { return access_(record, member_); }
  const void* In(const void* record) const { return access_(const_cast<void*>(record), member_); }

 private:
  template <class Owner, class Member>
  static void* Access(void* record, const unsigned char* bytes) {
    Member Owner::*member;
    std::memcpy(&member, bytes, sizeof member);
    return &(static_cast<Owner*>(record)->*member);
  }

  std::string_view key_;
  const Type* type_;
  unsigned flags_;
  void* (*access_)(void*, const unsigned char*);
  alignas(std::max_align_t) unsigned char member_[sizeof(std::ptrdiff_t)];  // the member pointer, type-erased
};

class Table {
 public:
  // `name` is the record's type name, used in reading errors.
  Table(std::string_view name, std::initializer_list<Field> fields) : name_(name), fields_(fields) {}

  std::string_view name() const { return name_; }
  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::string_view name_;
  std::vector<Field> fields_;
};

}  // namespace sdk::openapi
